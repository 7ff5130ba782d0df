#pragma once

// The window's pictures and fonts, read from one archive file as they are asked for. Each is decoded once
// and then shared, so ask as often as is convenient. A missing or damaged archive has no entries, and the
// widgets draw their fallbacks. Message thread only.

#include "files/ArchiveFormat.h"
#include "files/FileReading.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <memory>
#include <string>

namespace velvane
{

class AssetArchive
{
public:
    explicit AssetArchive(const juce::File& file);

    bool isValid() const { return valid; }

    /** The entry's bytes, which stay until they are released; null and size 0 if there is none. */
    const void* getResource(const char* name, int& size);
    void releaseResource(const char* name);

    /** Every name that was asked for in vain. */
    const juce::StringArray& getMissingNames() const { return missingNames; }

private:
    friend juce::Image loadImage(AssetArchive&, const juce::String&);
    friend juce::Font loadTypeface(AssetArchive&, const juce::String&);

    RegularFile file;
    bool valid = false;
    ArchiveTable table;
    std::map<std::string, juce::MemoryBlock> cache;
    std::map<juce::String, juce::Image> images;
    std::map<juce::String, juce::Font> fonts;
    juce::StringArray missingNames;
};

/** Null if the entry is missing or no whole PNG. The pixels are shared: copy them before drawing on them. */
juce::Image loadImage(AssetArchive& archive, const juce::String& name);

/** The default font if the entry is missing or no font. */
juce::Font loadTypeface(AssetArchive& archive, const juce::String& name);

} // namespace velvane
