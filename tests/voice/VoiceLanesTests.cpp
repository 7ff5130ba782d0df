/*
 * Plays the same random notes through the plain voices and through the voices worked in lanes, and
 * checks that the two agree. perform() renders one synth and keeps its audio, along with what
 * every voice reports after each block. The plain result is taken once for each model and load,
 * then compared with the result at each lane width. This rests on both runs drawing the same
 * random numbers, so perform() must not draw more or fewer of them for one synth type than for the
 * other.
 */
#include "support/Signal.h"
#include "support/Voices.h"

#include <gtest/gtest.h>

#include <set>

namespace velvane
{
namespace
{

using namespace test;

// Mixes glide starts below, at and above 1 with glide times of zero and more, so that notes
// sounding together differ in whether and which way they glide.
PianoModel glidingModel()
{
    PianoModel model;
    model.harmonicGlideStartByKey = {
        {{{21, 0.9f}, {40, 1.0f}, {50, 1.0f}, {60, 1.2f}, {80, 0.5f}, {108, 2.0f}}}};
    model.harmonicGlideTimeByKey = {
        {{{21, 0.4f}, {40, 0.0f}, {50, 0.1f}, {60, 0.03f}, {80, 0.0f}, {108, 0.2f}}}};
    model.modulationDepthByKey.fill(1.5f);
    model.partialLevel = 30.0f;
    model.releaseTime = 0.2f;
    return model;
}

/** Its envelopes run out while the keys are still down. */
PianoModel shortModel()
{
    PianoModel model = saturatingModel();
    model.carrierDecayByKey.fill(0.01f);
    model.modulatorDecayByKey.fill(0.01f);
    model.envelopeExponentByKey.fill(0.3f);
    model.carrierPhaseByKey.fill(-2.3f);
    model.carrierAttackMs = 0.0f;
    return model;
}

struct Take
{
    Signal audio, envelopes;
    std::vector<int> busyKeys;
};

template <typename Synth>
Take perform(const PianoModel& model, int numNotes, double sampleRate, int laneWidth = 4)
{
    constexpr int maxBlockSize = 200;
    const SettingsBlock settings;
    Synth synth(model, settings);
    synth.setLaneWidth(laneWidth);
    synth.prepare(sampleRate, maxBlockSize);

    juce::Random random(numNotes);
    juce::MidiBuffer midi;
    // Gives a sample position. At 48000 Hz the notes start before about 9600 and end between there
    // and 28800, so no release comes before a strike, even when two notes share a key.
    const auto atRandom = [&](double from, double to)
    { return static_cast<int>((from + random.nextDouble() * (to - from)) * sampleRate); };
    for (int i = 0; i < numNotes; ++i)
    {
        const int key = 21 + random.nextInt(107);
        midi.addEvent(juce::MidiMessage::noteOn(1, key, 0.05f + 0.95f * random.nextFloat()),
                      atRandom(0.0, 0.2));
        midi.addEvent(juce::MidiMessage::noteOff(1, key), atRandom(0.2, 0.6));
    }

    Take take;
    take.audio.resize(static_cast<size_t>(0.8 * sampleRate));
    for (int start = 0, length = 0; start < std::ssize(take.audio); start += length)
    {
        length = std::min(1 + random.nextInt(maxBlockSize), static_cast<int>(take.audio.size()) - start);
        float* channel = take.audio.data();
        // The block refers to the take's own memory from start on, so the synth renders straight
        // into it.
        juce::AudioBuffer<float> block(&channel, 1, start, length);
        juce::MidiBuffer events;
        events.addEvents(midi, start, length, -start);
        synth.renderNextBlock(block, events, 0, length);

        for (const auto* voice : synth.getPianoVoices())
        {
            // Idle voices are recorded too, with -1 as their key, so a voice that frees itself in
            // another block shows up as a mismatch.
            take.envelopes.push_back(voice->getEnvelopeLevel(length - 1));
            take.busyKeys.push_back(voice->getCurrentlyPlayingNote());
        }
    }
    return take;
}

TEST(VoiceLanes, SoundLikeThePlainVoices)
{
    const std::pair<const char*, PianoModel> models[] = {{"default", {}},
                                                         {"saturating", saturatingModel()},
                                                         {"gliding", glidingModel()},
                                                         {"short", shortModel()}};
    const std::pair<int, double> loads[] = {{1, 48000}, {2, 8000},   {3, 44100},
                                            {6, 96000}, {13, 48000}, {90, 22050}};

    for (const auto& [name, model] : models)
    {
        for (const auto& [numNotes, sampleRate] : loads)
        {
            const Take plain = perform<PlainSynth>(model, numNotes, sampleRate);
            // A set, so that a width of 4 is not run twice where it is also the widest.
            for (const int laneWidth : std::set{4, EPSynth::widestLanes()})
            {
                SCOPED_TRACE(testing::Message()
                             << name << ", " << numNotes << " notes, " << laneWidth << " lanes");
                const Take lanes = perform<EPSynth>(model, numNotes, sampleRate, laneWidth);
                // Only the audio is given a tolerance; envelope levels and keys must match
                // exactly.
                EXPECT_LT(differenceDb(lanes.audio, plain.audio), -60.0);
                EXPECT_TRUE(lanes.envelopes == plain.envelopes);
                EXPECT_TRUE(lanes.busyKeys == plain.busyKeys);
            }
        }
    }
}

} // namespace
} // namespace velvane
