/*
 * Checks the shipped data as the program itself reads it: the piano packs, the key noises, the
 * JSON inside the archives and the presets. Tests of packs and presets ask the libraries of a
 * freshly built processor, while those of noises and JSON read the files through the data folder
 * and load them themselves. The last test gathers what the presets use into sets and counts them
 * at the end, so one unused piano or room shows up as a number too low.
 */
#include "content/PianoBench.h"
#include "files/Json.h"
#include "voice/PianoModelFormat.h"

#include <gtest/gtest.h>

#include <set>

namespace velvane::test
{
namespace
{

class FactoryData : public testing::Test
{
protected:
    // Declared first, so the folder is there before the processor is built and outlives it.
    const FactoryDataFolder data;
    ElectricPianoAudioProcessor processor;
};

TEST_F(FactoryData, HasSixWholePacksWithParlourFirst)
{
    const auto& pianos = processor.pianoLibrary.getEntries();
    // The loop indexes pianoTitles by the library's positions, so the sizes must agree before it
    // starts. The order of the titles is checked as well.
    ASSERT_EQ(pianos.size(), pianoTitles.size());

    for (size_t i = 0; i < pianos.size(); ++i)
    {
        const auto& piano = pianos[i];
        SCOPED_TRACE(pianoTitles[i]);
        EXPECT_EQ(piano.title, pianoTitles[i]);
        EXPECT_EQ(piano.modelBlob.getSize(), fullModelBlobBytes);

        for (const auto& picture : {piano.imageLayer1, piano.imageLayer2, piano.imageLayer3, piano.imageTitle,
                                    piano.imageMenu, piano.imageMenuSelected})
            EXPECT_TRUE(picture.get().isValid());
        for (const auto& skin : piano.skins)
            EXPECT_TRUE(skin.front.get().isValid() && skin.back.get().isValid());
    }
}

void expectCleanEnds(const InstrumentSample& sample)
{
    Signal frames(sample.frameCount);
    // Decodes the whole sample and keeps the first channel. The decoder is a copy of the start
    // state, so the sample itself stays at its beginning.
    std::ranges::generate(frames,
                          [decoder = sample.startState]() mutable { return decoder.decodeFrame()[0]; });

    EXPECT_FALSE(sample.loop);
    EXPECT_LT(peakOf(frames), 1.0);
    EXPECT_EQ(frames.front(), 0.0f);
    // The noise must speak within 5 ms: with a peak of 0.5, something above 0.05 has to come in
    // that time.
    EXPECT_GT(peakOf(between(frames, sample.sampleRate, 0.0, 0.005)), 0.1 * peakOf(frames));
    // Exactly zero, not merely quiet, over the last 32 frames. The sample must have at least that
    // many.
    EXPECT_EQ(peakOf(SignalView(frames).last(32)), 0.0);
}

TEST_F(FactoryData, HasKeyNoisesForEveryNoteThatStartAtOnceAndEndAtZero)
{
    size_t bytes = 0;
    for (const auto* name : {"appdata/EPNoteOn.instr", "appdata/EPNoteoff.instr"})
    {
        SampleZoneMap instrument;
        instrument.load(data.read(name));
        bytes += data.read(name).getSize();
        // What select returns for these keys is dereferenced below, so an instrument with gaps has
        // to end the test here.
        ASSERT_TRUE(instrument.servesEveryNote()) << name;

        for (int key = lowestPianoKey; key <= highestPianoKey; ++key)
        {
            SCOPED_TRACE(name + (" at key " + std::to_string(key)));
            // A set of pointers, in which a sample chosen for two of the velocities counts once.
            // Three entries mean three separate layers.
            const std::set layers{instrument.select(key, 1), instrument.select(key, 64),
                                  instrument.select(key, 127)};
            EXPECT_EQ(layers.size(), 3u);

            for (const auto* sample : layers)
            {
                // The distance in semitones between the key and the pitch of its sample. Three
                // semitones, a ratio of 1.189, pass; four do not.
                EXPECT_LT(std::abs(12.0 * std::log2(equalTemperedHz(key) / sample->fundamental)), 3.1);
                expectCleanEnds(*sample);
            }
        }
    }
    EXPECT_LT(bytes, 10'000'000u);
}

TEST_F(FactoryData, ReadsItsJsonAsJucesOwnParserDid)
{
    juce::StringArray archives{"appdata/EPNoteOn.instr", "appdata/EPNoteoff.instr"};
    for (const auto& pack : data.file("Pianos").findChildFiles(juce::File::findFiles, false, "*.pno"))
        archives.add("Pianos/" + pack.getFileName());
    // Guards against a search that finds no packs, which would leave the loop with the two noise
    // archives alone.
    ASSERT_EQ(archives.size(), 2 + static_cast<int>(pianoTitles.size()));

    for (const auto& name : archives)
    {
        InstrumentArchive archive;
        ASSERT_TRUE(archive.load(data.read(name))) << name;
        const auto json = archive.find(name.startsWith("Pianos") ? "index.json" : "instrument.json");
        ASSERT_TRUE(json) << name;

        const auto text = juce::String::createStringFromData(json->data(), static_cast<int>(json->size()));
        const auto parsed = parseJson(*json);
        // Two parsers that both gave up could still agree, so the result must be an object before
        // the comparison means anything.
        EXPECT_TRUE(parsed.isObject()) << name;
        // Compared as text written by the same writer, so the order of the properties counts too.
        EXPECT_EQ(juce::JSON::toString(parsed), juce::JSON::toString(juce::JSON::parse(text))) << name;
    }
}

TEST_F(FactoryData, OpensWithVintageCleanOnParlour)
{
    const auto preset = processor.presetLibrary.getCurrentPreset();
    EXPECT_TRUE(preset.valid);
    EXPECT_EQ(preset.name, "Vintage Clean");
    EXPECT_EQ(preset.bankIndex, 0);
    EXPECT_EQ(preset.presetIndex, 0);
    EXPECT_EQ(processor.selectedPianoId, juce::String("Parlour").hashCode());
}

TEST_F(FactoryData, HasPresetsThatUseEveryPianoEffectReverbRoomAndCabinetSize)
{
    std::set<juce::String> names;
    std::set<int> pianos, stages, reverbs, rooms, cabinetSizes;

    for (const auto& bank : processor.presetLibrary.getBanks())
    {
        for (const auto& preset : bank.presets)
        {
            // The set spans all banks, so a name used again in another bank fails as well.
            EXPECT_TRUE(names.insert(preset.name).second) << preset.name;

            const auto bytes = processor.presetLibrary.loadPresetData(bank.index, preset.presetIndex);
            StateBlob state;
            state.readFrom(bytes->getData(), static_cast<int>(bytes->getSize()));
            // These parameters are bypasses: below 0.5 the stage is heard.
            const auto runs = [&](auto bypass)
            { return state.parameters[static_cast<size_t>(bypass)] < 0.5f; };

            EXPECT_EQ(processor.pianoLibrary.findById(state.pianoId)->id, state.pianoId) << preset.name;
            pianos.insert(state.pianoId);
            for (const auto& spec : parameterSpecs)
                if (spec.kind == ParameterKind::toggle && runs(spec.index))
                    stages.insert(spec.index);
            // A choice counts where its stage runs. A preset with the reverb bypassed does not
            // vouch for the reverb it names.
            if (runs(Parameter::reverbBypass))
                reverbs.insert(state.reverbIndex);
            if (runs(Parameter::roomBypass))
                rooms.insert(state.roomIndex);
            // Two neighbouring indices count as one size: 0 and 1 give 0, 8 and 9 give 4.
            if (runs(Parameter::cabinetBypass))
                cabinetSizes.insert(state.cabinetIndex / 2);
        }
    }

    EXPECT_GE(names.size(), 30u);
    EXPECT_EQ(pianos.size(), 6u);
    EXPECT_EQ(stages.size(), 8u);
    EXPECT_EQ(reverbs.size(), 6u);
    EXPECT_EQ(rooms.size(), 6u);
    EXPECT_EQ(cabinetSizes.size(), 5u);
}

} // namespace
} // namespace velvane::test
