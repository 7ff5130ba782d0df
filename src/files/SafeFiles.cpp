#include "files/SafeFiles.h"

#include <algorithm>
#include <filesystem>

namespace velvane
{
namespace
{

std::filesystem::path pathOf(const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

bool writeNewFile(const juce::File& file, const juce::MemoryBlock& data)
{
    {
        juce::FileOutputStream stream(file);
        if (!stream.openedOk())
            return false;

        stream << data;
        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }

    // The stream does not count a write that a full disk cut short as a failure.
    return file.getSize() == static_cast<juce::int64>(data.getSize());
}

/** Unicode 15's format characters. Most show nothing of their own, and some turn the text after them
    round, so that a name reads as another. */
constexpr std::pair<juce::juce_wchar, juce::juce_wchar> formatCharacters[] = {
    {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
    {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
    {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
};

bool isControlOrFormatCharacter(juce::juce_wchar character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0) ||
           std::ranges::any_of(formatCharacters, [character](const auto& range)
                               { return character >= range.first && character <= range.second; });
}

/** Windows reads these as devices in every folder, whatever follows the first dot. */
bool isDeviceName(const juce::String& name)
{
    const auto stem = name.upToFirstOccurrenceOf(".", false, false).trimEnd().toUpperCase();
    const juce::String portNumbers(juce::CharPointer_UTF8("0123456789\xc2\xb9\xc2\xb2\xc2\xb3"));

    if (stem.startsWith("COM") || stem.startsWith("LPT"))
        return stem.length() == 4 && portNumbers.containsChar(stem.getLastCharacter());

    return juce::StringArray{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}.contains(stem);
}

} // namespace

bool replaceFile(const juce::File& file, const juce::MemoryBlock& data)
{
    const auto draft = file.getSiblingFile(juce::Uuid().toString() + ".tmp");

    if (writeNewFile(draft, data))
    {
        // Not JUCE's move: where that cannot rename, it deletes the old file and copies.
        std::error_code error;
        std::filesystem::rename(pathOf(draft), pathOf(file), error);
        if (!error)
            return true;
    }

    draft.deleteFile();
    return false;
}

bool isPortableFileName(const juce::String& name)
{
    for (const auto character : name)
        if (isControlOrFormatCharacter(character))
            return false;

    return name.isNotEmpty() && !name.containsAnyOf("/\\<>:\"|?*") && !isDeviceName(name);
}

} // namespace velvane
