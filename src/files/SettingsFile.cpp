#include "files/SettingsFile.h"

#include "files/AppDataFolders.h"
#include "files/FileReading.h"
#include "files/SafeFiles.h"
#include "files/Utf8.h"
#include "files/WordReader.h"

namespace velvane
{
namespace
{

// The file starts with one of these marks, then holds a count and that many zero-terminated keys and
// values in UTF-8, the count a little-endian int32. After the first mark all but the mark is a zlib stream.
constexpr std::string_view compressedMark = "CPRP", plainMark = "PROP";
constexpr int bestCompression = 9;

std::string_view markOf(ByteView file)
{
    return {reinterpret_cast<const char*>(file.data()), std::min<size_t>(file.size(), compressedMark.size())};
}

/** None when it would be larger than a settings file may be. */
std::optional<juce::MemoryBlock> inflate(ByteView compressed)
{
    juce::MemoryInputStream source(compressed.data(), compressed.size(), false);
    juce::GZIPDecompressorInputStream inflater(source);

    // One byte more than may be there tells the file that is too large, without inflating the rest.
    juce::MemoryBlock content;
    if (static_cast<uint64_t>(inflater.readIntoMemoryBlock(content, maxFileBytes::settings + 1)) >
        maxFileBytes::settings)
        return std::nullopt;
    return content;
}

/** The text up to the next zero, which it passes. */
std::optional<juce::String> nextText(ByteView& rest)
{
    const auto end = std::ranges::find(rest, std::byte{0});
    if (end == rest.end())
        return std::nullopt;

    const auto length = static_cast<size_t>(end - rest.begin());
    auto text = textFromUtf8(rest.first(length));
    rest = rest.subspan(length + 1);
    return text;
}

/** None unless every pair that the count promises is there whole. */
std::optional<juce::StringPairArray> readPairs(ByteView content)
{
    const auto count = WordReader(content).read<int32_t>();
    if (content.size() < sizeof count || count < 0)
        return std::nullopt;

    juce::StringPairArray pairs(false);
    auto rest = content.subspan(sizeof count);
    for (int32_t i = 0; i < count; ++i)
    {
        const auto key = nextText(rest);
        const auto value = nextText(rest);
        if (!key || !value)
            return std::nullopt;
        if (key->isNotEmpty()) // as JUCE's own reader, which never writes one
            pairs.set(*key, *value);
    }
    return pairs;
}

std::optional<juce::StringPairArray> readSettings(ByteView file)
{
    const auto mark = markOf(file);
    const auto rest = file.subspan(mark.size());

    if (mark == plainMark)
        return readPairs(rest);
    if (mark == compressedMark)
        if (const auto content = inflate(rest))
            return readPairs(bytesOf(*content));
    return std::nullopt;
}

/** Byte for byte what juce::PropertiesFile writes in its compressed format. */
juce::MemoryBlock writeSettings(const juce::StringPairArray& pairs)
{
    juce::MemoryOutputStream file;
    file.write(compressedMark.data(), compressedMark.size());
    {
        juce::GZIPCompressorOutputStream content(file, bestCompression);
        content.writeInt(pairs.size());
        for (int i = 0; i < pairs.size(); ++i)
        {
            content.writeString(pairs.getAllKeys()[i]);
            content.writeString(pairs.getAllValues()[i]);
        }
    }
    return file.getMemoryBlock();
}

} // namespace

SettingsFile::SettingsFile(const juce::String& product)
    : file(AppDataFolders(product).userRoot.getChildFile(product + ".settings"))
{
    reload();
}

SettingsFile::~SettingsFile()
{
    if (unsaved)
        save();
}

void SettingsFile::reload()
{
    const juce::ScopedLock lock(getLock());
    if (unsaved)
        return;

    const auto bytes = readRegularFile(file, maxFileBytes::settings);
    const auto pairs = bytes ? readSettings(bytesOf(*bytes)) : std::nullopt;

    auto& properties = getAllProperties();
    properties.clear();
    if (pairs)
        properties.addArray(*pairs);
}

void SettingsFile::propertyChanged()
{
    save();
}

bool SettingsFile::save()
{
    const juce::ScopedLock lock(getLock());
    unsaved = !file.getParentDirectory().createDirectory().wasOk() ||
              !replaceFile(file, writeSettings(getAllProperties()));
    return !unsaved;
}

} // namespace velvane
