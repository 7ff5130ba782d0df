#pragma once

// A picture from a piano pack, which converts to a juce::Image wherever one is wanted.
//
// Decoded, a pack's backdrops take some 30 MB, and most instances never show them. So a picture stays as
// its file's bytes, of which all instances share one copy, and is decoded only while somebody holds the
// image. Keep that image rather than asking again at every paint.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

class PackImage
{
public:
    PackImage() = default;
    explicit PackImage(juce::MemoryBlock file);

    /** Null when the pack has no such picture or it cannot be decoded. For the message thread. */
    juce::Image get() const;
    operator juce::Image() const { return get(); }

    /** Of all pictures made so far: the bytes compared with those of another to find out whether the two
        are one, which is the work of sharing them beyond a hash of each. */
    static uint64_t bytesCompared();

private:
    struct Source;
    static std::shared_ptr<const Source> share(juce::MemoryBlock file);

    std::shared_ptr<const Source> source;
};

} // namespace velvane
