#include "files/SafeFiles.h"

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

bool isControlCharacter(juce::juce_wchar character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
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
        if (isControlCharacter(character))
            return false;

    return name.isNotEmpty() && !name.containsAnyOf("/\\<>:\"|?*") && !isDeviceName(name);
}

} // namespace velvane
