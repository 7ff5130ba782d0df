// Makes the factory sound in the data folder: the piano packs, the two key-noise instruments and the
// presets. content/pianos/pianos.txt and content/presets/banks.txt say which there are, and in what order.

#include "content/ArchiveWriter.h"
#include "content/InstrumentWriter.h"
#include "content/ModelWriter.h"
#include "content/sound/KeyNoise.h"
#include "content/sound/ModelRecipe.h"
#include "content/sound/PresetRecipe.h"
#include "core/PresetFile.h"

namespace velvane
{
namespace
{

// The range of an 88-key piano, which sets where the zones start; makeInstrument() later widens
// the outer two.
constexpr int lowestPianoKey = 21;
constexpr int highestPianoKey = 108;

/** Packs, banks and presets are listed by file name, and none shows the number in front. */
juce::String numbered(int index, const juce::String& name)
{
    // An index of 0 gives "01_" and the name. The padding keeps the tenth behind the ninth in a
    // listing by name, which holds up to 99 entries.
    return juce::String(index + 1).paddedLeft('0', 2) + "_" + name;
}

/** So that nothing renamed stays behind. */
juce::File emptied(const juce::File& folder)
{
    // Hands the same path back so that the call can stand as an argument. Nothing here creates the
    // folder again.
    folder.deleteRecursively();
    return folder;
}

juce::MemoryBlock makePack(const juce::File& look, const PianoModel& model)
{
    auto files = look.findChildFiles(juce::File::findFiles, false);
    files.sort(); // the file system's own order differs from build to build

    ArchiveWriter archive;
    for (const auto& file : files)
        archive.add(file.getFileName(), readContentFile(file));
    // The model joins the archive last, behind the look's files in sorted order.
    return archive.add("model.bin", writeModelBlob(model)).toBlock();
}

/** Returns their titles. */
juce::StringArray makePianos(const juce::File& recipes, const juce::File& looks, const juce::File& folder)
{
    juce::StringArray titles;
    for (const auto& piano : readRecipe(recipes.getChildFile("pianos.txt")))
    {
        const auto name = piano.name.toLowerCase();
        const auto look = looks.getChildFile(name);
        // An index.json that is absent or cannot be parsed yields a void value, which differs from
        // the name too and ends in the same failure.
        if (juce::JSON::parse(look.getChildFile("index.json"))["Global"]["title"] != piano.name)
            piano.fail("there is no look of that title in " + look.getFullPathName());

        // titles.size() is the number of pianos finished so far, so it serves as this one's index
        // and the title must be added after the write.
        writeContentFile(folder.getChildFile(numbered(titles.size(), piano.name) + ".pno"),
                         makePack(look, readPianoModel(recipes.getChildFile(name + "/model.txt"))));
        titles.add(piano.name);
    }
    return titles;
}

juce::MemoryBlock makeInstrument(const juce::File& recipe)
{
    const KeyNoise noise(readRecipe(recipe));

    std::vector<ZoneDescription> zones;
    // With 5 keys in a zone the starts are 21, 26 and so on up to 106, and that last zone runs
    // past the piano to 110 until its end is set below.
    for (int start = lowestPianoKey; start <= highestPianoKey; start += noise.keysPerZone)
    {
        // The sample is rendered for the middle of its zone: key 23 for a zone from 21 to 25.
        const int root = start + noise.keysPerZone / 2;
        auto& zone = zones.emplace_back(ZoneDescription{start, start + noise.keysPerZone - 1, {}});
        // Four layers get the forces 0, 1/3, 2/3 and 1. The 1.0 matters, because a division of
        // integers would give 0 for each layer but the last.
        for (int layer = 0; layer < noise.numLayers; ++layer)
            zone.samples.push_back({"key" + juce::String(root) + "_layer" + juce::String(layer),
                                    writePackedSample(noise.render(root, layer / (noise.numLayers - 1.0))),
                                    KeyNoise::sampleRate, "M" + juce::String(root)});
    }

    // The outer zones stretch over the rest of the MIDI range, so notes beyond the piano's keys
    // find a sample too. The loop above has run at least once, so both ends exist.
    zones.front().noteStart = 0;
    zones.back().noteEnd = numMidiNotes - 1;
    return writeInstrument(zones);
}

void makeBank(const juce::File& recipe, const juce::StringArray& pianoTitles, const juce::File& folder)
{
    int index = 0;
    for (const auto& preset : readRecipe(recipe))
    {
        // createLegalFileName() alters a name that it cannot keep, which the comparison reveals. A
        // dot is legal in a file name and so needs its own test.
        if (preset.name.containsChar('.') || preset.name != juce::File::createLegalFileName(preset.name))
            preset.fail("this name would not survive as a file's");

        juce::MemoryBlock state;
        readPreset(preset, pianoTitles).appendTo(state);
        writeContentFile(folder.getChildFile(numbered(index++, preset.name) + "." + presetFileExtension),
                         writePresetFile(state));
    }
}

void makePresets(const juce::File& recipes, const juce::StringArray& pianoTitles, const juce::File& folder)
{
    // The banks are numbered here, while makeBank() starts again at 01 for the presets of each.
    int index = 0;
    for (const auto& bank : readRecipe(recipes.getChildFile("banks.txt")))
        makeBank(recipes.getChildFile(bank.name.toLowerCase() + ".txt"), pianoTitles,
                 folder.getChildFile(numbered(index++, bank.name)));
}

void makeSound(const juce::File& recipes, const juce::File& output)
{
    const auto data = output.getChildFile("data");

    // The pianos come first because a preset names its piano by title, and the lookup needs the
    // finished list. emptied() is an argument, so the old folder is gone before the first pack is
    // written.
    const auto pianoTitles = makePianos(recipes.getChildFile("pianos"), output.getChildFile("packs"),
                                        emptied(data.getChildFile("Pianos")));
    makePresets(recipes.getChildFile("presets"), pianoTitles, emptied(data.getChildFile("Factory Presets")));

    writeContentFile(data.getChildFile("appdata/EPNoteOn.instr"),
                     makeInstrument(recipes.getChildFile("keys/note-on.txt")));
    writeContentFile(data.getChildFile("appdata/EPNoteoff.instr"),
                     makeInstrument(recipes.getChildFile("keys/note-off.txt")));
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    return velvane::runContentProgram(argc, argv, velvane::makeSound);
}
