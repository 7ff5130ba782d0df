/*
 * Puts damaged packs, instruments and settings on disk and checks that the processor still starts,
 * ignores what it cannot use and plays the good files beside them. The data is written to a
 * scratch folder first, because the processor reads it while it is being constructed. Reproducer
 * files supply the damaged bytes, and a level measurement tells whether sound still comes out.
 */
#include "core/ElectricPianoAudioProcessor.h"
#include "files/FileReading.h"
#include "files/SettingsFile.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"
#include "support/Performance.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;
using namespace std::chrono_literals;

juce::StringArray titlesOf(const PianoLibrary& library)
{
    juce::StringArray titles;
    for (const auto& entry : library.getEntries())
        titles.add(entry.title);
    return titles;
}

// A piano's id is the hash of its title, so tests can name a piano without looking it up.
int idOf(const juce::String& title)
{
    return title.hashCode();
}

double levelOf(juce::AudioProcessor& processor)
{
    return rmsOf(Performance().note(60, 100, 0.0, 0.05).render(processor, 0.1).left);
}

TEST(HostileFiles, PacksWithDamagedIndexesAreLeftOutAndTheGoodOnesPlay)
{
    const ScratchDataFolder data;
    data.write("Pianos/0 good.pno", packOf("Good"));

    int count = 0;
    const auto add = [&](const juce::String& folder, const juce::String& kind)
    {
        // Numbering starts at 1 and runs on across the calls, so no file replaces another and the
        // good pack, named with 0, stays first. A pack becomes a single file, an index becomes a
        // folder with index.json inside.
        for (const auto& bytes : reproducers(folder))
            data.write("Pianos/" + juce::String(++count) + (kind == "pack" ? ".pno" : "/index.json"), bytes);
    };
    add("json", "index");
    add("pack_folder", "index");
    add("pack", "pack");

    ElectricPianoAudioProcessor processor;
    const auto& entries = processor.pianoLibrary.getEntries();

    // The first index is JSON with a long integer, which is read as a double; the others are no JSON.
    ASSERT_EQ(titlesOf(processor.pianoLibrary).joinIntoString("|"), "Good|");
    EXPECT_EQ(entries[1].fontSize, 22222222222222222222.0f);
    EXPECT_TRUE(entries[1].modelBlob.isEmpty());

    processor.selectPiano(idOf("Good"));
    EXPECT_GT(levelOf(processor), 1e-3);
}

TEST(HostileFiles, DamagedInstrumentsPlayWhatTheyCanBesideAGoodOne)
{
    const ScratchDataFolder data;
    // The piano itself is muted, so what is heard below comes from the key noises.
    data.write("Pianos/muted.pno", packOf("Muted", mutedPiano()));

    for (const auto& parts : reproducers("instrument_parts"))
    {
        installKeyNoises(data, instrumentFromParts(parts),
                         instrumentOf({"tone", writePackedSample(sine(1000.0, 48000.0, 0.2, 0.5f))}));
        ElectricPianoAudioProcessor processor;
        const auto level = levelOf(processor);
        EXPECT_TRUE(std::isfinite(level));

        // The same parts now take the other place. A new processor is needed to hear them, since a
        // processor reads its instruments only once.
        installKeyNoises(data, instrumentOf({"tone", writePackedSample(sine(1000.0, 48000.0, 0.2, 0.5f))}),
                         instrumentFromParts(parts));
        EXPECT_GT(levelOf(*std::make_unique<ElectricPianoAudioProcessor>()), 1e-3);
    }
}

TEST(HostileFiles, ASettingsFileThatCannotBeReadCountsAsAbsentAndStaysUntilAValueChanges)
{
    const ScratchDataFolder data;
    auto damaged = reproducers("settings");

    const auto file = data.file("Velvane.settings");
    juce::PropertiesFile::Options plain;
    plain.storageFormat = juce::PropertiesFile::storeAsBinary;
    // The temporary writes its file when it is destroyed at the end of this statement, so the
    // bytes can be read back on the next line.
    juce::PropertiesFile(file, plain).setValue("Zoom", juce::String::repeatedString("1", 70000));
    const auto tooLarge = data.read("Velvane.settings");
    ASSERT_GT(tooLarge.getSize(), maxFileBytes::settings);
    damaged.push_back(tooLarge);
    damaged.emplace_back(tooLarge.getData(), 14); // cut short in the value
    // The file has served to produce the bytes; the loop starts without it.
    file.deleteFile();

    for (const auto& bytes : damaged)
    {
        data.write("Velvane.settings", bytes);
        EXPECT_EQ(SettingsFile("Velvane").getValue("Zoom", "100"), "100") << bytes.getSize();
        // Reading alone must not rewrite the file, even though its content was of no use.
        EXPECT_EQ(data.read("Velvane.settings"), bytes);

        // Each access makes a new SettingsFile, so the value has to travel through the disk to be
        // found again.
        SettingsFile("Velvane").setValue("Zoom", "75");
        EXPECT_EQ(SettingsFile("Velvane").getValue("Zoom"), "75");
    }
}

#if !JUCE_WINDOWS

TEST(HostileFiles, NoFifoDeviceOrLinkOutOfAPackHoldsUpOrLeaksIntoAnInstance)
{
    const ScratchDataFolder data;
    layOutHostileFiles(data);

    // Opening a fifo can block until someone writes to it, and a device may never come to an end.
    // The time limit turns such a hang into a failure, and the processor is constructed inside it
    // because that is when the files are read.
    finishesWithin(60s,
                   [&]
                   {
                       ElectricPianoAudioProcessor processor;
                       const auto& pianos = processor.pianoLibrary;
                       // All four packs are listed, but only the good one has a model. ASSERT
                       // protects the access by index below.
                       ASSERT_EQ(titlesOf(pianos).joinIntoString("|"), "Good|Fifo|Linked|Zero");
                       for (const auto& piano : pianos.getEntries())
                           EXPECT_EQ(piano.modelBlob.isEmpty(), piano.title != "Good") << piano.title;

                       const auto& linked = pianos.getEntries()[2];
                       EXPECT_TRUE(linked.imageTitle.get().isNull());
                       EXPECT_EQ(linked.imageMenu.get().getWidth(), 3); // a link that stays inside the pack

                       const auto userBank = processor.presetLibrary.getBanks().back();
                       ASSERT_EQ(userBank.presets.size(), 1u);
                       EXPECT_EQ(userBank.presets[0].name, "Good");
                       EXPECT_EQ(processor.settingsFile.getValue("Zoom", "100"), "100");
                       EXPECT_GT(levelOf(processor), 1e-3);
                   });
}

#endif

} // namespace
} // namespace velvane
