/*
 * Plays notes through the whole processor and checks the sound that comes out: block handling,
 * MIDI events, gain, resting in silence and damaged piano models. Most tests compare two
 * renderings, one of them a reference, and then check that the sound is loud enough, because two
 * silent results would agree as well. Preparing a processor sets it up for a rate and block size;
 * playing then carries on from the state it is in, so the order of these calls is part of each
 * test.
 */
#include "content/ModelWriter.h"
#include "core/ElectricPianoAudioProcessor.h"
#include "support/Performance.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

// Fills the left channel with ones beforehand, so a processor that leaves the buffer alone or adds
// to it is noticed. Only the left channel is returned.
Signal processOnce(juce::AudioProcessor& processor, int numSamples, juce::MidiBuffer midi = {})
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    juce::FloatVectorOperations::fill(buffer.getWritePointer(0), 1.0f, numSamples);
    processor.processBlock(buffer, midi);
    return {buffer.getReadPointer(0), buffer.getReadPointer(0) + numSamples};
}

juce::MidiBuffer keyDown(int key, int velocity, int position)
{
    juce::MidiBuffer midi;
    midi.addEvent(juce::MidiMessage::noteOn(1, key, static_cast<juce::uint8>(velocity)), position);
    return midi;
}

TEST(Processor, TakesOnlyAStereoOutput)
{
    ElectricPianoAudioProcessor processor;
    using Set = juce::AudioChannelSet;
    for (const auto& set : {Set::mono(), Set::stereo(), Set::quadraphonic()})
        EXPECT_EQ(processor.checkBusesLayoutSupported({{}, {set}}), set == Set::stereo());
}

TEST(Processor, IsSilentBeforeItIsPrepared)
{
    ElectricPianoAudioProcessor processor;
    // Exactly zero is expected although the buffer came in full of ones, so the processor has to
    // clear it even while it can't play.
    EXPECT_EQ(peakOf(processOnce(processor, 512, keyDown(60, 100, 0))), 0.0);
}

TEST(Processor, ABlockLongerThanAnnouncedSoundsLikeSeveralShortOnes)
{
    auto performance = Performance(48000.0, 64).note(60, 100, 0.002, 0.07).note(67, 60, 0.0415, 0.09);
    ElectricPianoAudioProcessor regular, surprised;
    const Signal expected = performance.render(regular, 0.2).left;

    performance.prepare(surprised);
    // Raised only after preparing for 64, so the processor receives blocks of 3200 samples. Exact
    // equality also demands that the note at 0.0415 s, sample 1992, starts on the same sample,
    // although that is no multiple of 64.
    performance.blockSize = 64 * 50;
    EXPECT_EQ(performance.play(surprised, 0.2).left, expected);
    EXPECT_GT(peakOf(expected), 0.01);
}

TEST(Processor, EventsOutsideTheBlockAreMovedIntoIt)
{
    // In a block of 256 samples, position -5 has to act like 0 and 9000 like 255, the last sample.
    for (const auto& [outside, inside] : {std::pair(-5, 0), {9000, 255}})
    {
        std::vector<Signal> outputs;
        for (const int position : {outside, inside})
        {
            ElectricPianoAudioProcessor processor;
            Performance().prepare(processor);
            processOnce(processor, 256, keyDown(60, 100, position));
            // The block after the note is the one compared, because a note that starts on sample
            // 255 has hardly begun to sound in its own.
            outputs.push_back(processOnce(processor, 2048));
        }
        EXPECT_EQ(outputs[0], outputs[1]);
        EXPECT_GT(peakOf(outputs[0]), 0.01);
    }
}

TEST(Processor, ShowsHeldKeysAndTheSignedPeak)
{
    ElectricPianoAudioProcessor processor;
    Performance().prepare(processor);

    auto midi = keyDown(60, 99, 0);
    // A note-on for key 0xc8, which is 200 and beyond the 127 that MIDI allows. It must not be
    // used as an index into the held keys.
    const juce::uint8 noSuchKey[] = {0x90, 0xc8, 0x40};
    midi.addEvent(noSuchKey, 3, 0);
    // The block has no samples at all, yet its events still have to be handled.
    processOnce(processor, 0, midi);
    EXPECT_EQ(processor.heldVelocities[60], 99);

    const Signal output = processOnce(processor, 4096);
    // The peak is the largest sample with its sign, not the largest magnitude, so the maximum of
    // the output is the right match.
    EXPECT_EQ(processor.outputPeaks[0], std::ranges::max(output));

    // A note-on with velocity 0 is a release in MIDI.
    processOnce(processor, 16, keyDown(60, 0, 3));
    EXPECT_EQ(processor.heldVelocities[60], 0);
}

TEST(Processor, OutputGainRampsAcrossOneBlock)
{
    ElectricPianoAudioProcessor steady, faded;
    for (auto* processor : {&steady, &faded})
        Performance().note(60, 100, 0.0, 1.0).render(*processor, 0.1);

    faded.getParameters()[indexOf(Parameter::outputGain)]->setValue(0.0f);
    Signal expected = processOnce(steady, 256);
    // The expected gain falls from 255/256 on the first sample to 0 on the last, so the next block
    // has to be silent throughout.
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] *= static_cast<float>(255 - i) / 256.0f;

    EXPECT_LT(differenceDb(processOnce(faded, 256), expected), -100.0);
    EXPECT_EQ(peakOf(processOnce(faded, 256)), 0.0);
}

TEST(Processor, FallsToNothingOnceEveryTailHasDiedAndTheMetersRest)
{
    ElectricPianoAudioProcessor processor;
    for (const auto& spec : parameterSpecs)
        if (spec.kind == ParameterKind::toggle)
            processor.getParameters()[spec.index]->setValue(0.0f);
    // Comes after the loop that sets the toggles to 0, so that these two bypasses end up at 1.
    for (const auto convolution : {Parameter::cabinetBypass, Parameter::roomBypass})
        processor.getParameters()[indexOf(convolution)]->setValue(1.0f);

    auto chord = Performance(22050.0, 128);
    for (const int key : {36, 48, 55, 64, 70, 79})
        chord.note(key, 110, 0.0, 0.5);
    chord.render(processor, 8.0);

    // Working on, the reverb's tail would still be there, 500 dB down.
    for (auto& peak : processor.outputPeaks)
        peak = 0.0f;
    // Plays on without preparing again, so the processor is still in the state that 7.5 seconds
    // without a key have left it in.
    const auto silence = Performance(22050.0, 128).play(processor, 1.0);
    EXPECT_EQ(peakOf(silence.left), 0.0);
    EXPECT_EQ(peakOf(silence.right), 0.0);
    EXPECT_EQ(processor.outputPeaks[0], 0.0f);
    EXPECT_EQ(processor.outputPeaks[1], 0.0f);

    // A new note has to wake the processor from its rest.
    EXPECT_GT(peakOf(Performance(22050.0, 128).note(60, 100, 0.0, 0.2).play(processor, 0.3).left), 0.01);
}

TEST(Processor, RestingThroughSilenceSoundsLikeNeverResting)
{
    // Every effect, and settings that change while it rests, which its glides and modulation must follow.
    const std::pair<Parameter, float> changes[] = {
        {Parameter::bass, 0.8f},        {Parameter::drive, 0.7f},        {Parameter::chorusRate, 0.9f},
        {Parameter::tremoloRate, 0.2f}, {Parameter::tremoloDepth, 0.9f}, {Parameter::vibratoRate, 0.7f},
        {Parameter::phaserRate, 0.3f},  {Parameter::delayTime, 0.4f},    {Parameter::reverbDecayTime, 0.1f},
        {Parameter::roomMix, 0.6f},     {Parameter::outputGain, 0.3f},
    };
    const auto before = Performance(22050.0, 128).note(48, 110, 0.0, 0.3).note(63, 90, 0.1, 0.3);
    const auto after = Performance(22050.0, 128).note(55, 100, 0.01, 0.4).note(70, 80, 0.2, 0.4);

    ElectricPianoAudioProcessor resting, working;
    // This one works through the silence and is the reference for the other.
    working.forbidRest();
    std::vector<Recording> recordings;
    for (auto* processor : {&resting, &working})
    {
        for (const auto& spec : parameterSpecs)
            if (spec.kind == ParameterKind::toggle)
                processor->getParameters()[spec.index]->setValue(0.0f);
        recordings.push_back(before.render(*processor, 14.0));
        for (const auto& [parameter, value] : changes)
            processor->getParameters()[indexOf(parameter)]->setValue(value);
        recordings.push_back(after.play(*processor, 2.0));
    }

    // The recordings lie in the order resting before, resting after, working before, working
    // after, so a part and its reference are two apart.
    for (size_t part = 0; part < 2; ++part)
    {
        EXPECT_LT(differenceDb(recordings[part].left, recordings[part + 2].left), -120.0) << part;
        EXPECT_LT(differenceDb(recordings[part].right, recordings[part + 2].right), -120.0) << part;
    }
    EXPECT_GT(peakOf(recordings[1].left), 0.01);
    EXPECT_LT(resting.reverb.samplesWorked(), working.reverb.samplesWorked() / 2);
    // Confirms that the reference really did work on every sample it played.
    for (const auto* convolution : {&working.cabinetStage, &working.roomStage})
        EXPECT_EQ(convolution->samplesWorked(), recordings[2].left.size() + recordings[3].left.size());
}

TEST(Processor, ANewInstancesFirstNoteSoundsAsTheSameNoteASecondLater)
{
    // As an instance starts: the cabinet and the room on, and every other effect off. The first note comes
    // in the first block, and in the block in which the fades of a new instance would be halfway.
    constexpr double rate = 48000.0, window = 0.01, heard = 0.1;
    const auto levelsOfNoteAt = [&](double start)
    {
        ElectricPianoAudioProcessor processor;
        processor.loadPianoModel(writeModelBlob({})); // without a pack, every instance is detuned anew
        const Signal left =
            Performance(rate, 256).note(60, 100, start, start + heard).render(processor, start + heard).left;
        std::vector<double> levels;
        // The small allowance keeps rounding in the repeated addition from dropping the last of
        // the ten windows.
        for (double from = start; from + window <= start + heard + 1e-9; from += window)
            levels.push_back(rmsOf(between(left, rate, from, from + window)));
        return levels;
    };

    // 512 samples are two blocks of 256, so the second start falls on the first sample of the
    // third block.
    for (const double start : {0.0, 512.0 / rate})
    {
        const auto first = levelsOfNoteAt(start), later = levelsOfNoteAt(start + 1.0);
        ASSERT_EQ(first.size(), later.size());
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_NEAR(toDb(first[i] / later[i]), 0.0, 0.5) << start << " s, at " << i * window << " s";
    }
}

TEST(Processor, ADamagedPianoDoesNoHarmAndAGoodOnePlaysAfterIt)
{
    const auto good = writeModelBlob({});
    const auto phrase =
        Performance().note(30, 127, 0.0, 0.05).note(60, 1, 0.0, 0.05).note(100, 90, 0.01, 0.05);
    const float badValues[] = {NAN, INFINITY, -INFINITY, 0.0f, -0.0f, -1.0f, 1e30f, -1e30f, 1e-30f};

    ElectricPianoAudioProcessor processor;
    processor.loadPianoModel(good);
    Performance().prepare(processor);
    const double goodLevel = rmsOf(phrase.play(processor, 0.1).left);

    // The fixed seed makes a failing round repeatable.
    juce::Random random(2);
    for (int round = 0; round < 100; ++round)
    {
        auto damaged = good;
        const std::span words(static_cast<float*>(damaged.getData()), damaged.getSize() / 4);
        // Every word can be hit, whatever it means to the model. The share grows from about 1 in
        // 100 in round 0 to all of them in round 99.
        for (float& word : words)
            if (random.nextInt(100) <= round)
                word = badValues[random.nextInt(static_cast<int>(std::size(badValues)))];

        processor.loadPianoModel(damaged);
        ASSERT_LE(peakOf(phrase.play(processor, 0.1).left), 16.0) << round;
    }

    // A voice keeps the release time that it started with, and the longest is a minute to fall 60 dB.
    processor.loadPianoModel(good);
    auto everyVoice = Performance();
    // Twice as many notes as there are voices, so that the voices are taken over by notes of the
    // good model before the level is measured.
    for (int key = 0; key < 2 * EPSynth::numVoices; ++key)
        everyVoice.note(key, 1, 0.0, 0.01);
    everyVoice.play(processor, 3.0);

    EXPECT_NEAR(toDb(rmsOf(phrase.play(processor, 0.1).left) / goodLevel), 0.0, 0.5);
}

} // namespace
} // namespace velvane
