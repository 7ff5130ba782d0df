/*
 * Turns each pack in a folder into a PianoEntry. scanFolder() wraps an item in a PackReader, so
 * that readPack() and its helpers need not know whether they read a folder or an archive. Only the
 * index decides whether a pack is listed: a picture or model that is missing, too large or
 * unreadable leaves its field empty and the rest of the pack stands.
 */
#include "voice/PianoLibrary.h"

#include "files/FileReading.h"
#include "files/InstrumentArchive.h"
#include "files/Json.h"

namespace velvane
{
namespace
{

// The order is that of PianoEntry::skins, whose size must grow with this list, since readPack()
// writes one skin per name without a bounds check.
constexpr std::array skinNames{"Bass", "Treble", "Drive", "Output"};

/** A pack's file by its name and the most that a file of its kind may hold. None when it is missing; empty
    when it cannot be read or is larger. */
using PackReader =
    std::function<std::optional<juce::MemoryBlock>(const juce::String& name, uint64_t maxBytes)>;

/** Judges by the rules of every platform, so that a pack reads alike on all of them. */
bool staysInsidePack(const juce::String& name)
{
    // Windows drops trailing dots and spaces, which makes ".. " as good as "..".
    const auto leadsOut = [](const juce::String& part) { return part != "." && part.containsOnly(". "); };

    // Both slashes split the name on any platform. "img/../a.png" is refused for its "..", and
    // "/a.png" for the empty part before the slash, as containsOnly() holds for an empty string;
    // "./a.png" passes. The colon rules out drive letters such as "C:".
    return !name.containsChar(':') &&
           std::ranges::none_of(juce::StringArray::fromTokens(name, "/\\", {}), leadsOut);
}

PackReader folderReader(const juce::File& folder)
{
    return [folder](const juce::String& name, uint64_t maxBytes) -> std::optional<juce::MemoryBlock>
    {
        // By where it really is: a link inside the pack may lead anywhere.
        const auto file = staysInsidePack(name) ? realFileInside(folder, name) : std::nullopt;
        if (!file || !file->existsAsFile())
            return std::nullopt;

        return readRegularFile(*file, maxBytes).value_or(juce::MemoryBlock());
    };
}

PackReader archiveReader(const juce::File& file)
{
    InstrumentArchive archive;
    if (auto data = readRegularFile(file, maxFileBytes::pack))
        archive.load(std::move(*data));

    // The archive moves into the function and so lives as long as the reader. Files are copied out
    // of it, which lets an entry outlive both.
    return [archive = std::move(archive)](const juce::String& name,
                                          uint64_t maxBytes) -> std::optional<juce::MemoryBlock>
    {
        const auto entry = archive.find(name.toRawUTF8());
        if (!entry)
            return std::nullopt;

        return entry->size() <= maxBytes ? juce::MemoryBlock(entry->data(), entry->size())
                                         : juce::MemoryBlock();
    };
}

juce::MemoryBlock readNamed(const PackReader& read, const juce::var& name, uint64_t maxBytes)
{
    // A key that the index lacks is void. It must not reach the reader, where it would become an
    // empty file name.
    return name.isVoid() ? juce::MemoryBlock()
                         : read(name.toString(), maxBytes).value_or(juce::MemoryBlock());
}

PackImage readPicture(const PackReader& read, const juce::var& name)
{
    return PackImage(readNamed(read, name, maxFileBytes::picture));
}

juce::Colour colourFrom(const juce::var& hexadecimal)
{
    // The digits are alpha, red, green, blue: "ff102030" is opaque, while "102030" has an alpha of
    // 0 and is fully transparent, as is a missing colour.
    return juce::Colour(static_cast<juce::uint32>(hexadecimal.toString().getHexValue32()));
}

PianoControlSkin readSkin(const PackReader& read, const juce::var& object)
{
    using enum PianoControlSkin::Type;
    // A missing or unknown type makes a knob.
    const auto type = object["type"].toString();

    return {.front = readPicture(read, object["front"]),
            .back = readPicture(read, object["back"]),
            .type = type == "slider_horizontal" ? horizontalSlider
                    : type == "slider_vertical" ? verticalSlider
                                                : knob,
            .offsetX = numberFrom<float>(object["offsetX"]),
            .offsetY = numberFrom<float>(object["offsetY"]),
            .titleOffsetX = numberFrom<float>(object["titleOffsetX"]),
            .titleOffsetY = numberFrom<float>(object["titleOffsetY"])};
}

std::optional<PianoEntry> readPack(const PackReader& read)
{
    const auto indexFile = read("index.json", maxFileBytes::json);
    if (!indexFile)
        return std::nullopt;

    // What is no JSON at all is a damaged download, not a pack without a title.
    const auto index = parseJson(bytesOf(*indexFile));
    if (index.isVoid())
        return std::nullopt;

    const auto& global = index["Global"];
    const auto image = [&](const char* key) { return readPicture(read, global[key]); };

    PianoEntry entry;
    entry.title = global["title"].toString();
    // Packs with the same title share an id, and findById() then gives the one scanned first.
    entry.id = entry.title.hashCode();
    entry.creator = global["creator"].toString();
    entry.modelBlob = readNamed(read, global["piano"], maxFileBytes::model);

    entry.imageLayer1 = image("imageLayer1");
    entry.imageLayer2 = image("imageLayer2");
    entry.imageLayer3 = image("imageLayer3");
    entry.imageTitle = image("imageTitle");
    entry.imageMenu = image("imageMenu");
    entry.imageMenuSelected = image("imageMenuSelected");

    entry.blur = numberFrom<float>(global["blur"]);
    entry.primaryColour = colourFrom(global["primary"]);
    entry.secondaryColour = colourFrom(global["secondary"]);
    // Kept apart from the colour itself, because a missing key and a written "0" both read as
    // transparent black.
    entry.hasBackgroundColour = global.hasProperty("backgroundColour");
    entry.backgroundColour = colourFrom(global["backgroundColour"]);
    // Without the test, a pack that names no size would lose the default of 23.
    if (global.hasProperty("fontSize"))
        entry.fontSize = numberFrom<float>(global["fontSize"]);

    std::ranges::transform(skinNames, entry.skins.begin(),
                           [&](const char* name) { return readSkin(read, index[name]); });
    return entry;
}

} // namespace

// A further scan may move the entries in memory, so pointers from findById() do not hold across
// it.
void PianoLibrary::scanFolder(const juce::String& folderPath)
{
    const juce::File folder(folderPath);
    if (!folder.isDirectory())
        return;

    auto items = folder.findChildFiles(juce::File::findFilesAndDirectories, false);
    std::ranges::sort(items, [](const juce::File& a, const juce::File& b)
                      { return a.getFileName().compareIgnoreCase(b.getFileName()) < 0; });

    // Anything that readPack() turns down, such as a folder without an index, is passed over and
    // the scan goes on.
    for (const auto& item : items)
        if (item.isDirectory() || item.getFileExtension() == ".pno")
            if (auto entry = readPack(item.isDirectory() ? folderReader(item) : archiveReader(item)))
                entries.push_back(std::move(*entry));
}

const PianoEntry* PianoLibrary::findById(int id) const
{
    if (entries.empty())
        return nullptr;

    const auto found = std::ranges::find(entries, id, &PianoEntry::id);
    return found != entries.end() ? &*found : &entries.front();
}

} // namespace velvane
