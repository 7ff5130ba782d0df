/*
 * Runs the processor on folders filled with pianos, presets and key noises, and checks what it
 * selects, stores, restores and plays. Several tests tell by level alone which source is heard: a
 * muted piano leaves only the key noises, or silence. States pass between processor and test as
 * blobs through stateOf and restore, whose flag separates a preset's data from a host's. The last
 * test damages files and states at random and expects bounded output, with the good files
 * unchanged.
 */
#include "core/ElectricPianoAudioProcessor.h"
#include "support/Fixtures.h"
#include "support/Performance.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <thread>

namespace velvane
{
namespace
{

using namespace test;

int idOf(const juce::String& title)
{
    return title.hashCode();
}

/** Of the first moments of a middle C. */
double levelOf(juce::AudioProcessor& processor)
{
    return rmsOf(Performance().note(60, 100, 0.0, 0.02).render(processor, 0.05).left);
}

juce::MemoryBlock stateOf(ElectricPianoAudioProcessor& processor, bool forPreset)
{
    juce::MemoryBlock blob;
    processor.storeState(blob, forPreset);
    return blob;
}

void restore(ElectricPianoAudioProcessor& processor, const juce::MemoryBlock& blob, bool fromPreset)
{
    processor.restoreState(blob.getData(), static_cast<int>(blob.getSize()), fromPreset);
}

SampleDescription toneSample()
{
    return {"tone", writePackedSample(sine(1000.0, 48000.0, 0.03, 0.5f))};
}

TEST(InstalledData, AnUnknownPianoIsRememberedWhileTheFirstPlays)
{
    const ScratchDataFolder data;
    data.write("Pianos/1.pno", packOf("Muted", mutedPiano()));
    data.write("Pianos/2.pno", packOf("Sounding"));

    // The muted piano comes first and plays by default. With the id of Sounding the level rises;
    // with 77, which no pack has, the muted one keeps playing while the id is still remembered.
    for (const int id : {idOf("Sounding"), 77})
    {
        ElectricPianoAudioProcessor processor;
        EXPECT_LT(levelOf(processor), 1e-4);

        StateBlob state;
        state.pianoId = id;
        restore(processor, blobOf(state), false);
        EXPECT_EQ(processor.selectedPianoId, id);
        EXPECT_EQ(levelOf(processor) > 1e-3, id != 77);
    }
}

TEST(InstalledData, OnlyAHostsStateNamesTheCurrentPreset)
{
    const ScratchDataFolder data;
    data.write("Factory Presets/1_A/1_B.velvanepreset", presetFileOf());
    data.write("Factory Presets/1_A/2_C.velvanepreset", presetFileOf());

    ElectricPianoAudioProcessor processor;
    auto& library = processor.presetLibrary;
    const auto anonymous = stateOf(processor, false);
    EXPECT_EQ(anonymous.getSize(), 700u);

    library.select(0, 1);
    auto named = stateOf(processor, false);
    // A host's state ends with the names of bank and preset, here A and C without their number
    // prefixes, each filled up with zeros to four bytes. So the 700 bytes grow to 708.
    EXPECT_EQ(hexOf(named), hexOf(anonymous) + " 41000000 43000000");
    EXPECT_EQ(stateOf(processor, true), anonymous);

    // Neither call may move the selection away from B: the first blob names C but is restored as a
    // preset, the second comes from the host but names nothing.
    library.select(0, 0);
    restore(processor, named, true);
    restore(processor, anonymous, false);
    EXPECT_TRUE(library.getCurrentPreset().valid && library.getCurrentPreset().name == "B");

    restore(processor, named, false);
    EXPECT_TRUE(library.getCurrentPreset().valid && library.getCurrentPreset().name == "C");

    // Byte 704 is the first of the preset's name, after 700 bytes of values and four of the bank's
    // name. It turns C into D, which does not exist, so no preset is current.
    named[704] = 'D';
    restore(processor, named, false);
    EXPECT_FALSE(library.getCurrentPreset().valid);
}

TEST(InstalledData, TheHostMayAskForTheStateWhileTheBrowserWorks)
{
    const ScratchDataFolder data;
    data.write("User Presets/1_A/1_B.velvanepreset", presetFileOf());
    ElectricPianoAudioProcessor processor;

    std::atomic<bool> finished = false;
    // Plays the part of a host that saves and restores on its own thread while the main thread
    // rescans and selects.
    std::thread host(
        [&]
        {
            while (!finished)
            {
                restore(processor, stateOf(processor, false), false);
                std::this_thread::yield();
            }
        });

    for (int round = 0; round < 200; ++round)
    {
        processor.presetLibrary.rescan();
        // EXPECT rather than ASSERT, because leaving the test early would destroy a thread that
        // has not been joined, and that ends the program.
        EXPECT_TRUE(processor.presetLibrary.select(0, 0));
    }
    finished = true;
    host.join();
}

TEST(InstalledData, KeyNoisesNeedBothFiles)
{
    const ScratchDataFolder data;
    data.write("Pianos/1.pno", packOf("Muted", mutedPiano()));
    installKeyNoises(data, instrumentOf(toneSample()));
    EXPECT_GT(levelOf(*std::make_unique<ElectricPianoAudioProcessor>()), 1e-3);

    // One missing file silences both kinds of noise; with the muted piano nothing is left to hear.
    data.file("appdata/EPNoteoff.instr").deleteFile();
    EXPECT_LT(levelOf(*std::make_unique<ElectricPianoAudioProcessor>()), 1e-4);
}

TEST(InstalledData, KeyNoisesComeBackAfterAPianoWhoseEqualiserHasNoGain)
{
    // The key noises run through the equaliser of the current piano, so bands without gain shut
    // them off as well.
    auto closed = mutedPiano();
    for (auto& band : closed.sampleEq)
        band.gain = 0.0f;

    const ScratchDataFolder data;
    data.write("Pianos/1.pno", packOf("Flat", mutedPiano()));
    data.write("Pianos/2.pno", packOf("Closed", closed));
    installKeyNoises(data, instrumentOf(toneSample()));

    ElectricPianoAudioProcessor processor;
    // The key goes down only after 0.2 seconds, which leaves time for a change of piano to settle
    // before the noise starts.
    const auto phrase = Performance().note(60, 100, 0.2, 0.25);
    const double flatLevel = rmsOf(phrase.render(processor, 0.4).left);

    processor.selectPiano(idOf("Closed"));
    EXPECT_LT(rmsOf(phrase.play(processor, 0.4).left), 0.1 * flatLevel);

    processor.selectPiano(idOf("Flat"));
    // Within 1 dB of the first level: the closed equaliser must leave nothing behind that keeps
    // the noises quiet.
    EXPECT_NEAR(toDb(rmsOf(phrase.play(processor, 0.4).left) / flatLevel), 0.0, 1.0);
}

/** Cut short, overgrown, or with a few bytes, digits or whole words gone wrong. */
juce::MemoryBlock damaged(juce::MemoryBlock bytes, juce::Random& random)
{
    const auto pick = [&random](const auto& choices)
    { return choices[random.nextInt(static_cast<int>(std::size(choices)))]; };
    const uint32_t words[] = {0, 1, 0x7f800000, 0x7fffffff, 0x80000000, 0xffffffff};
    // The terminating zero belongs to the array and can be picked too; 0 and 9 are twice as likely
    // as the others.
    const char characters[] = "0099-.e\"\\{[,";
    const int size = static_cast<int>(bytes.getSize());

    for (int count = 1 + random.nextInt(4); count > 0; --count)
    {
        // Needs more than four bytes. The position is at most size - 5, so a whole word written
        // from there still fits.
        const int position = random.nextInt(size - 4);
        const uint32_t word = pick(words);
        switch (random.nextInt(4))
        {
        case 0:
            bytes[position] = static_cast<char>(random.nextInt(256));
            break;
        case 1:
            // Rounded down to a multiple of four, to hit whole fields: position 7 writes bytes 4
            // to 7.
            bytes.copyFrom(&word, position & ~3, sizeof word);
            break;
        // Two cases in four replace the next digit from here on, which changes numbers in text. If
        // none follows, the search stops at the last byte and that one is replaced.
        default:
            *std::find_if(bytes.begin() + position, bytes.end() - 1,
                          [](char c) { return c >= '0' && c <= '9'; }) = pick(characters);
        }
    }

    // One time in eight the length changes: 100 bytes become 0 to 124, with zeros in any space
    // gained.
    if (random.nextInt(8) == 0)
        bytes.setSize(static_cast<size_t>(random.nextInt(size + size / 4)), true);
    return bytes;
}

juce::MemoryBlock smallInstrument()
{
    // Two zones that meet between keys 64 and 65. The keys 0, 60 and 127 played below reach both
    // of them.
    const auto tone = sine(4000.0, 48000.0, 0.001);
    return writeInstrument({{0, 64, {{"a", writePackedSample(tone, {1, 16, 5}), 44100, "M60", true, 10, 40}}},
                            {65, 127, {{"b", writePackedSample(tone, {2, 24, 16}), 96000, "F261.63"}}}});
}

juce::MemoryBlock illustratedPack()
{
    // The index refers to the other entries by name: p serves as two pictures and m is the model.
    return ArchiveWriter()
        .addText("index.json",
                 R"({"Global": {"title": "Frail", "piano": "m", "imageTitle": "p", "fontSize": 20.5,
                                              "primary": "ff102030"}, "Bass": {"front": "p", "offsetX": 100}})")
        .add("p", pngOf(plainPicture(4, 4, {})))
        .add("m", writeModelBlob({}))
        .toBlock();
}

TEST(InstalledData, DamagedFilesDoNoHarmToTheGoodOnesBesideThem)
{
    const ScratchDataFolder data;
    data.write("Pianos/good.pno", packOf("Good"));
    data.write("User Presets/Good.velvanepreset", presetFileOf());

    const auto instrument = smallInstrument(), pack = illustratedPack();
    const auto phrase =
        Performance().note(0, 127, 0.0, 0.004).note(60, 1, 0.001, 0.002).note(127, 90, 0.0, 0.005);
    constexpr int copiesPerRound = 20;
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    juce::Random random(3);

    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE(round);
        const auto preset = damaged(presetFileOf(), random);
        data.write("Factory Presets/1_Standard/1_Vintage Clean.velvanepreset", preset);
        installKeyNoises(data, damaged(instrument, random), damaged(instrument, random));
        for (int copy = 0; copy < copiesPerRound; ++copy)
        {
            data.write("Pianos/" + juce::String(copy) + ".pno", damaged(pack, random));
            data.write("User Presets/" + juce::String(copy) + ".velvanepreset",
                       damaged(presetFileOf(), random));
        }

        // Constructed after the files of this round are written, as it reads them on construction.
        ElectricPianoAudioProcessor processor;
        phrase.prepare(processor);
        // Played without preparing again, so whatever a bad model or state leaves in the processor
        // meets the next one.
        const auto playsSafely = [&] { return peakOf(phrase.play(processor, 0.006).left) <= 16.0; };

        for (const auto& entry : processor.pianoLibrary.getEntries())
        {
            EXPECT_LE(entry.imageTitle.get().getWidth(), 4);
            processor.loadPianoModel(entry.modelBlob);
            ASSERT_TRUE(playsSafely());
        }
        // Damaged neighbours must not alter the good pack's model by a single byte.
        EXPECT_EQ(processor.pianoLibrary.findById(idOf("Good"))->modelBlob, writeModelBlob({}));

        const auto userBank = processor.presetLibrary.getBanks().back();
        for (const auto& listed : userBank.presets)
        {
            restore(processor, *processor.presetLibrary.loadPresetData(userBank.index, listed.presetIndex),
                    true);
            ASSERT_TRUE(playsSafely());
            // Now the processor's own state is damaged and comes back as a host's, which may also
            // spoil the names at its end.
            restore(processor, damaged(stateOf(processor, false), random), false);
            ASSERT_TRUE(playsSafely());
        }
        // The good preset sorts after the numbered copies and must still be listed.
        EXPECT_EQ(userBank.presets.back().name, "Good");
        EXPECT_EQ(data.read("Factory Presets/1_Standard/1_Vintage Clean.velvanepreset"), preset);
        // The copies have the same names in each round, so there are 20 of them and the good one,
        // 21 files. Neither loading nor playing may add, remove or repair a file.
        EXPECT_EQ(data.file("User Presets").getNumberOfChildFiles(juce::File::findFiles), copiesPerRound + 1);

        // A processor reads its instruments only once, so more of them go straight to a layer.
        NoteSampleLayer layer(processor.settings);
        juce::AudioBuffer<float> buffer(1, phrase.blockSize);
        juce::MidiBuffer keys;
        // The key also serves as the sample position, which spreads the three notes over the
        // block.
        for (const int key : {0, 60, 127})
            keys.addEvent(juce::MidiMessage::noteOn(1, key, 1.0f), key);

        for (int copy = 0; copy < 10 * copiesPerRound; ++copy)
        {
            // Cleared each time, so that a bad sample is put down to the instrument that produced
            // it.
            buffer.clear();
            layer.loadInstruments(damaged(instrument, random), {});
            layer.processNoteOns(buffer.getArrayOfWritePointers(), 1, keys, phrase.blockSize,
                                 processor.getSynth());
            ASSERT_TRUE(
                std::isfinite(peakOf({buffer.getReadPointer(0), static_cast<size_t>(phrase.blockSize)})));
        }
    }
}

} // namespace
} // namespace velvane
