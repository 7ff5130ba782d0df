#include "voice/PackImage.h"

#include "files/DecodeImage.h"

#include <atomic>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace velvane
{
namespace
{

std::atomic<uint64_t> comparedBytes = 0;

} // namespace

struct PackImage::Source
{
    juce::MemoryBlock file;
    juce::int64 cacheKey;
};

PackImage::PackImage(juce::MemoryBlock file) : source(file.isEmpty() ? nullptr : share(std::move(file))) {}

// A folder of many packs holds many pictures of one size, which often begin alike. So a new picture is
// compared byte for byte only with those whose hash is its own.
std::shared_ptr<const PackImage::Source> PackImage::share(juce::MemoryBlock file)
{
    static std::mutex mutex;
    static std::unordered_multimap<size_t, std::weak_ptr<const Source>> inUse;
    static size_t sweepAt = 0;
    static juce::int64 lastCacheKey = 0; // JUCE's own keys are addresses and hashes, never this small

    const auto hash = std::hash<std::string_view>()(
        std::string_view(static_cast<const char*>(file.getData()), file.getSize()));

    const std::scoped_lock lock(mutex);
    // Pictures that nobody holds any more are let go whenever the table has doubled, which costs no more
    // than the pictures added since the last time.
    if (inUse.size() >= sweepAt)
    {
        std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<size_t>(2 * inUse.size(), 64);
    }

    const auto [first, last] = inUse.equal_range(hash);
    for (auto entry = first; entry != last; ++entry)
        if (auto known = entry->second.lock(); known != nullptr && known->file.getSize() == file.getSize())
        {
            comparedBytes += file.getSize();
            if (known->file == file)
                return known;
        }

    auto added = std::make_shared<const Source>(Source{std::move(file), ++lastCacheKey});
    inUse.emplace(hash, added);
    return added;
}

uint64_t PackImage::bytesCompared()
{
    return comparedBytes;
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
