// Writes the fuzzers' seeds that come from the build: the data that ships, taken apart where a fuzzer
// wants a part of it, and files that the plug-in itself writes. Usage: velvane-fuzz-seeds <folder>, which
// it fills with one folder for each kind of seed.

#include "Fuzzing.h"

#include "content/ArchiveWriter.h"
#include "files/DecodeImage.h"
#include "files/InstrumentArchive.h"
#include "support/BuildFiles.h"
#include "support/InstrumentParts.h"

#include <iostream>

namespace
{

using namespace velvane;

// Makes a pack's pictures small enough to be decoded many times a second.
constexpr int pictureShrinking = 8;
constexpr size_t assetsPerArchive = 8;

// The output folder, with one subfolder for each kind of seed. Failures are thrown, and main turns
// them into an exit code.
class Seeds
{
public:
    // Whatever the folder held is deleted first, so that no seed of an earlier run lingers. The
    // path must therefore name a folder whose contents may be lost.
    explicit Seeds(const juce::File& folder) : folder(folder) { folder.deleteRecursively(); }

    // The kind's subfolder is made on first use. A second seed with the same kind and name
    // replaces the first, so callers put the source file's name or a running number into the name.
    void write(const juce::String& kind, const juce::String& name, const juce::MemoryBlock& bytes) const
    {
        const auto file = folder.getChildFile(kind).getChildFile(name);
        if (!file.getParentDirectory().createDirectory() ||
            !file.replaceWithData(bytes.getData(), bytes.getSize()))
            throw std::runtime_error("Cannot write " + file.getFullPathName().toStdString());
    }

private:
    const juce::File folder;
};

juce::MemoryBlock bytesOfFile(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        throw std::runtime_error("Cannot read " + file.getFullPathName().toStdString());
    return bytes;
}

// Searches subfolders too, and sorts because the order of a directory listing depends on the file
// system. Finding nothing is an error, so callers may count on at least one file.
juce::Array<juce::File> shipped(const juce::String& folder, const juce::String& pattern)
{
    auto files =
        test::factoryData().getChildFile(folder).findChildFiles(juce::File::findFiles, true, pattern);
    files.sort();
    if (files.isEmpty())
        throw std::runtime_error("No " + pattern.toStdString() + " in the built data");
    return files;
}

/** An archive that ships, entry by entry. */
struct Unpacked
{
    explicit Unpacked(const juce::File& file) : bytes(bytesOfFile(file))
    {
        archive.load(bytes);
        names = fuzz::namesInArchive(bytesOf(bytes), 10000);
    }

    // Gives a copy of the entry, or an empty block when the archive has no such name.
    juce::MemoryBlock operator[](const std::string& name) const
    {
        const auto entry = archive.find(name);
        return entry ? juce::MemoryBlock(entry->data(), entry->size()) : juce::MemoryBlock();
    }

    juce::MemoryBlock bytes;
    InstrumentArchive archive;
    std::vector<std::string> names;
};

juce::MemoryBlock pngOf(const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    return stream.getMemoryBlock();
}

// Both states come from the same untouched instrument and differ only in the forPreset flag.
void writeStates(const Seeds& seeds)
{
    fuzz::PlayingInstrument instrument;
    for (const bool forPreset : {false, true})
    {
        juce::MemoryBlock state;
        instrument.processor.storeState(state, forPreset);
        seeds.write("state", forPreset ? "start-up-preset.state" : "start-up.state", state);
    }
}

void writeSettings(const Seeds& seeds)
{
    const test::ScratchDataFolder data;
    {
        // The inner scope ends the settings object before its file is read back, so whatever it
        // writes on destruction is in the seed.
        SettingsFile settings(productName);
        settings.setValue("Zoom", "150");
    }
    const auto name = juce::String(productName) + ".settings";
    seeds.write("settings", name, data.read(name));
}

// Each pack gives its original bytes, its index, its pictures one by one, and a second pack with
// the pictures shrunk.
void writePacks(const Seeds& seeds)
{
    for (const auto& file : shipped("Pianos", "*.pno"))
    {
        const Unpacked pack(file);
        seeds.write("pack", file.getFileName(), pack.bytes);
        seeds.write("index", file.getFileNameWithoutExtension() + ".json", pack["index.json"]);

        ArchiveWriter small;
        for (const auto& name : pack.names)
        {
            const auto entry = pack[name];
            // Whether an entry is a picture is decided by decoding it, not by its name. The
            // picture seed keeps the original bytes, while the small pack gets a PNG under the old
            // name, so that the index still finds it.
            if (const auto picture = decodeImage(bytesOf(entry)); picture.isValid())
            {
                seeds.write("picture", file.getFileNameWithoutExtension() + "-" + name, entry);
                // Whole-number division would turn a side of 5 pixels into 0, so each side is kept
                // to at least 1. A picture 1000 by 400 becomes 125 by 50.
                small.add(name, pngOf(picture.rescaled(std::max(1, picture.getWidth() / pictureShrinking),
                                                       std::max(1, picture.getHeight() / pictureShrinking))));
            }
            else
                small.add(name, entry);
        }
        seeds.write("pack", file.getFileNameWithoutExtension() + "-small.pno", small.toBlock());
    }
}

/** As the instrument fuzzer takes it, one seed for each sample: the zone that has it, with that sample
    alone, in the place of the first. Whole instruments would be decoded too slowly to be fuzzed. */
std::vector<juce::MemoryBlock> partsOf(const Unpacked& instrument)
{
    const auto whole = juce::JSON::parse(instrument["instrument.json"].toString());
    std::vector<juce::MemoryBlock> seeds;
    for (const auto& zone : *whole["zones"].getArray())
        for (const auto& sample : juce::Array<juce::var>(*zone["samples"].getArray()))
        {
            // The name has to be read before the next line overwrites it, as it is still needed to
            // find the sample's bytes in the archive.
            const auto name = sample["name"].toString();
            sample.getDynamicObject()->setProperty("name", "s0");
            // The objects are shared by reference, so this changes the parsed tree itself. A zone
            // with samples A and B gives one seed with A alone and then one with B alone, each
            // named "s0".
            zone.getDynamicObject()->setProperty("samples", juce::Array<juce::var>{sample});

            auto* const json = new juce::DynamicObject();
            json->setProperty("zones", juce::Array<juce::var>{zone});
            // The var made from json for this call owns the new object and frees it afterwards.
            seeds.push_back(test::partsOf(juce::JSON::toString(json, true), instrument[name.toStdString()]));
        }
    return seeds;
}

void writeArchives(const Seeds& seeds)
{
    for (const auto& file : shipped("appdata", "*.instr"))
    {
        const Unpacked instrument(file);
        seeds.write("archive", file.getFileName(), instrument.bytes);
        const auto samples = partsOf(instrument);
        // The numbering runs on across an instrument's zones, so no two of its samples share a
        // file name.
        for (size_t i = 0; i < samples.size(); ++i)
            seeds.write("instrument", file.getFileNameWithoutExtension() + "-" + juce::String(i) + ".parts",
                        samples[i]);
    }

    const Unpacked assets(shipped("appdata", "*.mva").getFirst());
    seeds.write("archive", "Assets.mva", assets.bytes);
    // Cuts the assets into runs of eight: 20 assets start runs at 0, 8 and 16, which become
    // archives 0, 1 and 2, the last with four entries.
    for (size_t first = 0; first < assets.names.size(); first += assetsPerArchive)
    {
        ArchiveWriter part;
        for (size_t i = first; i < std::min(first + assetsPerArchive, assets.names.size()); ++i)
            part.add(assets.names[i], assets[assets.names[i]]);
        seeds.write("asset", "Assets-" + juce::String(first / assetsPerArchive) + ".mva", part.toBlock());
    }
    // Fonts are also written bare, since the font fuzzer takes the font's own bytes and not an
    // archive.
    for (const auto& name : assets.names)
        if (juce::String(name).endsWith(".ttf"))
            seeds.write("font", name, assets[name]);
}

} // namespace

// Returns 2 for wrong usage, 1 when a step throws and 0 when all seeds are written. After a
// failure the seeds written so far stay in the folder.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "Usage: velvane-fuzz-seeds <folder>\n";
        return 2;
    }

    // Has to outlive everything below, as the instrument and the picture code need JUCE to be
    // running.
    const juce::ScopedJuceInitialiser_GUI juce;
    try
    {
        // A relative path counts from the current directory, and an absolute one is taken as it
        // is.
        const Seeds seeds(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
        writeStates(seeds);
        writeSettings(seeds);
        for (const auto& preset : shipped("Factory Presets", "*.velvanepreset"))
            seeds.write("preset", preset.getFileName(), bytesOfFile(preset));
        writePacks(seeds);
        writeArchives(seeds);
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
