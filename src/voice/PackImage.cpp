#include "voice/PackImage.h"

#include "files/DecodeImage.h"

#include <mutex>

namespace velvane
{

struct PackImage::Source
{
    juce::MemoryBlock file;
    juce::int64 cacheKey;
};

PackImage::PackImage(juce::MemoryBlock file) : source(file.isEmpty() ? nullptr : share(std::move(file))) {}

std::shared_ptr<const PackImage::Source> PackImage::share(juce::MemoryBlock file)
{
    static std::mutex mutex;
    static std::vector<std::weak_ptr<const Source>> inUse;
    static juce::int64 lastCacheKey = 0; // JUCE's own keys are addresses and hashes, never this small

    const std::scoped_lock lock(mutex);
    std::erase_if(inUse, [](const auto& entry) { return entry.expired(); });

    for (const auto& entry : inUse)
        if (auto known = entry.lock(); known != nullptr && known->file == file)
            return known;

    auto added = std::make_shared<const Source>(Source{std::move(file), ++lastCacheKey});
    inUse.push_back(added);
    return added;
}

juce::Image PackImage::get() const
{
    if (source == nullptr)
        return {};

    auto image = juce::ImageCache::getFromHashCode(source->cacheKey);
    if (image.isNull())
    {
        image = decodeImage(bytesOf(source->file));
        juce::ImageCache::addImageToCache(image, source->cacheKey);
    }
    return image;
}

} // namespace velvane
