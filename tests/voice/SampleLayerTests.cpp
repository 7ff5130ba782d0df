/*
 * Tests the samples played beside the synth voices, from the packed format and the zone map up to
 * the sound of whole blocks. Helpers build samples whose values reveal which frame or sample is
 * heard; instruments made of them go into a Rig, which runs synth and layer on the same MIDI and
 * returns the layer's output alone. State in a Rig carries over from one play() to the next, so
 * tests build up a situation block by block. The later tests feed damaged or extreme files and
 * bound the work done on them.
 */
#include "files/ArchiveFormat.h"
#include "support/Diagnostics.h"
#include "support/Fixtures.h"
#include "support/Signal.h"
#include "support/Voices.h"
#include "voice/NoteSampleLayer.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

constexpr int rate = 48000;
constexpr int longestBlock = 4800;

// Copies the head out and gives the decoder a view of the bytes after it, so the callers keep the
// packed block in a variable.
PackedSampleDecoder decoderOf(const juce::MemoryBlock& packed)
{
    PackedSampleHead head;
    WordReader(bytesOf(packed)).readOver(head);
    return {head, bytesOf(packed).subspan(sizeof head)};
}

/** Holds one value, so that the output tells which sample plays, and how loudly. */
SampleDescription steady(float value)
{
    return {juce::String(value), writePackedSample(Signal(longestBlock, value))};
}

// Frame i holds i / 127, which 8 bits store exactly, so an output value times 127 is the frame
// number. More than 128 frames would leave the range of -1 to 1.
SampleDescription rising(int numFrames)
{
    Signal frames;
    for (int i = 0; i < numFrames; ++i)
        frames.push_back(static_cast<float>(i) / 127.0f);
    return {"rising", writePackedSample(frames, {.bitDepth = 8, .blockLength = 4})};
}

// Alters the head of a copy and leaves the packed frames as they were, so the head can claim what
// the data does not hold.
template <typename Change>
SampleDescription withHead(SampleDescription sample, Change change)
{
    change(*static_cast<PackedSampleHead*>(sample.packed.getData()));
    return sample;
}

// The end is exclusive, and -1 stands for the last frame. Nine frames looped from 5 to -1 play up
// to 7 and go back to 5.
SampleDescription looped(SampleDescription sample, int start, int end)
{
    sample.loop = true;
    sample.loopStart = start;
    sample.loopEnd = end;
    return sample;
}

// The position counts samples from the start of the block in play(), but from the start of the
// whole run in playInBlocks().
struct Event
{
    int position;
    juce::MidiMessage message;
};

// With velocity 0 this is a note-off by the MIDI rule.
Event down(int position, int key, int velocity = 127)
{
    return {position, juce::MidiMessage::noteOn(1, key, static_cast<juce::uint8>(velocity))};
}

Event up(int position, int key)
{
    return {position, juce::MidiMessage::noteOff(1, key)};
}

/** The layer beside the voices, as the processor runs them, with every level at 1. */
template <typename Synth = EPSynth>
struct Rig
{
    explicit Rig(juce::MemoryBlock noteOn, juce::MemoryBlock noteOff = {})
    {
        model.noteOnLevel = model.noteOffLevel = 1.0f;
        layer.loadInstruments(std::move(noteOn), std::move(noteOff));
        layer.prepare(rate);
        synth.prepare(rate, longestBlock);
    }

    // Renders one block and returns the left channel; the right one stays in the member until the
    // next call.
    Signal play(int numSamples, const std::vector<Event>& events = {})
    {
        juce::MidiBuffer midi;
        for (const auto& event : events)
            midi.addEvent(event.message, event.position);

        juce::AudioBuffer<float> voices(1, numSamples);
        voices.clear();
        // The synth goes first, because the layer asks it how loud a released note still is. What
        // the voices themselves sound like is thrown away.
        synth.renderNextBlock(voices, midi, 0, numSamples);

        Signal left(static_cast<size_t>(numSamples));
        right = left;
        float* const channels[] = {left.data(), right.data()};
        layer.processNoteOns(channels, 2, midi, numSamples, synth);
        return left;
    }

    // Members are built in this order, and synth and layer are given the model and settings, so
    // those two must come first. Tests change them after construction and expect the change to be
    // heard.
    PianoModel model;
    SettingsBlock settings;
    Synth synth{model, settings};
    NoteSampleLayer layer{settings};
    Signal right;
};

/** Plays events placed from the start in blocks of one length, of which one may be cut in two. */
template <typename Synth>
Signal playInBlocks(Rig<Synth>& rig, int numSamples, int blockSize, const std::vector<Event>& events,
                    int cut = 0)
{
    Signal output;
    for (int start = 0, end = 0; start < numSamples; start = end)
    {
        // A cut strictly inside a block ends it early, and the next block starts there at full
        // length. With blocks of 512 and a cut at 2304, the blocks run 2048 to 2304, then 2304 to
        // 2816. The default 0 cuts nothing.
        end = std::min(start + blockSize, numSamples);
        if (start < cut && cut < end)
            end = cut;

        std::vector<Event> inBlock;
        for (const auto& event : events)
            if (event.position >= start && event.position < end)
                inBlock.push_back({event.position - start, event.message});
        const auto block = rig.play(end - start, inBlock);
        output.insert(output.end(), block.begin(), block.end());
    }
    return output;
}

TEST(PackedSample, HasItsBitsInAFixedOrder)
{
    // Width 3: 00011, +5: 101 0, -2: 010 1. Width 0: 00000, +0: 0. Each byte fills from its lowest bit.
    const auto packed =
        writePackedSample(Signal{5.0f / 7, -2.0f / 7, 0.0f}, {.bitDepth = 4, .blockLength = 2});
    // The head takes 16 bytes and tells of 3 frames, blocks of 2, 1 channel and 4 bits. The 19
    // bits listed above then fill the last three bytes.
    EXPECT_EQ(hexOf(packed), "00000000 00000000 03000000 02000104 b81400");

    auto decoder = decoderOf(packed);
    // After the last frame the decoder starts over, hence the second 5.
    for (const float expected : {5.0f, -2.0f, 0.0f, 5.0f})
        EXPECT_EQ(decoder.decodeFrame()[0], expected / 7);

    // Leaves one byte after the head, which holds the width and the 101 of the first value but not
    // its sign. Missing bits read as 0, so +5 comes out and silence follows.
    const juce::MemoryBlock cut(packed.getData(), 17);
    decoder = decoderOf(cut);
    for (const float expected : {5.0f, 0.0f, 0.0f})
        EXPECT_EQ(decoder.decodeFrame()[0], expected / 7);
}

TEST(PackedSample, ComesBackFromAnyFrameAtAnyDepth)
{
    // The seed is fixed, so each run sees the same data. It starts at both extremes and then dies
    // away, so that later blocks need fewer bits than the first ones.
    juce::Random random(1);
    Signal samples{1.0f, -1.0f};
    for (int i = 2; i < 200; ++i)
        samples.push_back((random.nextFloat() - 0.5f) * std::pow(0.93f, static_cast<float>(i)));

    // Channels, bits and block length. 7 does not divide the 100 stereo frames, and 1000 is longer
    // than the whole sample.
    for (const auto packing : {SamplePacking{1, 2, 1}, {1, 16, 64}, {2, 24, 7}, {2, 32, 1000}})
    {
        const auto packed = writePackedSample(samples, packing);
        const auto channels = static_cast<size_t>(packing.channelCount);
        // Half a quantisation step, plus a little for float rounding. At 2 bits there is one step
        // up to full scale, so this is about 0.5; at 16 bits it is about 0.000015.
        const double tolerance = 0.5 / (std::exp2(packing.bitDepth - 1) - 1.0) + 1e-7;

        // From the first frame, onwards from the frame before, and back from the last.
        const auto start = decoderOf(packed);
        auto running = start, onwards = start, back = start;
        for (uint32_t i = 0; i < samples.size() / channels; ++i)
        {
            const auto frame = running.decodeFrame();
            ASSERT_NEAR(frame[0], samples[i * channels], tolerance)
                << packing.bitDepth << " bits, frame " << i;
            // For a mono sample this index equals the one above, so both outputs must carry the
            // same value.
            ASSERT_NEAR(frame[1], samples[i * channels + channels - 1], tolerance);

            auto fromStart = start;
            fromStart.seek(i);
            onwards.seek(i);
            back.seek(UINT32_MAX);
            back.seek(i);
            // A copy does the decoding, so the seeking decoders themselves remain at frame i for
            // the next pass.
            for (auto* seeking : {&fromStart, &onwards, &back})
                ASSERT_EQ(PackedSampleDecoder(*seeking).decodeFrame(), frame)
                    << packing.bitDepth << " bits, frame " << i;
        }
    }
}

TEST(SampleLayer, KeyAndVelocityChooseTheSampleAndItsGain)
{
    // The later, narrower zone wins for keys 60 and 61. In the wide zone the expected sample
    // follows velocity * 3 / 127, rounded: 21 gives 0.496 and the first sample, 22 gives 0.52 and
    // the second.
    const auto instrument = writeInstrument(
        {{0, 127, {steady(0.1f), steady(0.2f), steady(0.3f), steady(0.4f)}}, {60, 61, {steady(0.9f)}}});
    struct Case
    {
        int key, velocity;
        float curve;
        int curved;
        float sample, keyLevel;
    };
    // A velocity curve of 2 squares the velocity within its range: 66 becomes 66 * 66 / 127 =
    // 34.3, taken as 34, which moves it from the third sample to the second.
    const Case cases[] = {
        {0, 21, 1.0f, 21, 0.1f, 1.0f},     {59, 22, 1.0f, 22, 0.2f, 1.0f}, {62, 64, 1.0f, 64, 0.3f, 1.0f},
        {127, 127, 1.0f, 127, 0.4f, 3.0f}, {61, 64, 1.0f, 64, 0.9f, 1.0f}, {62, 66, 2.0f, 34, 0.2f, 1.0f},
    };
    for (const auto& c : cases)
    {
        Rig rig(instrument);
        rig.settings.velocityCurve = c.curve;
        rig.model.noteOnVelocityExponent = 2.0f;
        rig.model.noteOnLevel = 0.5f;
        // Raises the last point of the curve only, so key 127 is tripled while key 62 stays at 1.
        rig.model.noteOnLevelByKey.points.back().value = 3.0f;

        const double expected = c.sample * std::pow(c.curved / 127.0 + 0.0001, 2.0) * c.keyLevel * 0.5;
        EXPECT_NEAR(rig.play(8, {down(0, c.key, c.velocity)})[7] / expected, 1.0, 2e-4) << c.key;
    }
}

TEST(SampleLayer, PlaysAtThePitchOfTheKey)
{
    struct Case
    {
        const char* fundamental;
        int sampleRate, key;
        float tuning;
        double hz;
    };
    // The speed is the key's frequency over the fundamental, times the ratio of sample rates. In
    // the second case that is 0.5 * 462 / 440 = 0.525. M is followed by a key and F by Hz; 5880
    // plays as 880 Hz would, so its first character is not part of the number. Without a usable
    // fundamental the key does not matter.
    const Case cases[] = {
        {"M60", 48000, 72, 440.0f, 2000.0},
        {"M60", 24000, 60, 462.0f, 525.0},
        {"F110.0", 48000, 69, 440.0f, 4000.0},
        {"5880", 48000, 69, 440.0f, 500.0},
        {"", 48000, 100, 440.0f, 1000.0},
        {"Mute", 48000, 9, 440.0f, 1000.0},
        {"F1e-3083333333", 48000, 100, 440.0f, 1000.0}, // 0 Hz, however long the exponent
    };
    for (const auto& c : cases)
    {
        Rig rig(
            instrumentOf({"tone", writePackedSample(sine(1000.0, rate, 0.5)), c.sampleRate, c.fundamental}));
        rig.settings.masterTuning = c.tuning;
        const auto output = rig.play(longestBlock, {down(0, c.key)});
        EXPECT_NEAR(pitchNear(output, c.hz, rate), c.hz, 0.1) << c.fundamental;
        EXPECT_NEAR(amplitudeAt(output, c.hz, rate), 1.0, 0.01) << c.fundamental;
    }
}

TEST(SampleLayer, StartsInterpolatesLoopsAndEndsOnTheExactSample)
{
    auto halfSpeed = rising(4), fivefold = looped(rising(3), 1, 2);
    halfSpeed.sampleRate = rate / 2;
    fivefold.sampleRate = rate * 5;

    // The note starts at position 2. A sample without a loop ends before its last frame: of six
    // frames, 0 to 4 are heard.
    const std::pair<SampleDescription, Signal> cases[] = {
        {rising(6), {0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {halfSpeed, {0, 0, 0, 0, 0.5, 1, 1.5, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {looped(rising(9), 5, -1), {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 5, 6, 7, 5, 6, 7}},
        {looped(rising(9), 1, 3), {0, 0, 0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}},
        {fivefold, {0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const auto& [sample, frames] : cases)
    {
        auto output = Rig(instrumentOf(sample)).play(16, {down(2, 60)});
        // Turns values back into frame numbers, rounded to halves, since half speed lands midway
        // between two frames.
        for (float& value : output)
            value = std::round(value * 254.0f) / 2.0f;
        EXPECT_EQ(output, frames);
    }
}

TEST(SampleLayer, KeepsTheChannelsOfAStereoSampleApart)
{
    // Frames are interleaved, left before right. The silent second frame is needed because the
    // last frame of a sample is not played.
    Rig rig(instrumentOf({"wide", writePackedSample(Signal{0.25f, -0.5f, 0.0f, 0.0f}, {.channelCount = 2})}));
    EXPECT_NEAR(rig.play(1, {down(0, 60)})[0], 0.25, 1e-3);
    EXPECT_NEAR(rig.right[0], -0.5, 1e-3);
}

TEST(SampleLayer, AReleaseFadesThatKeyOver40msUnlessThePedalIsDown)
{
    Rig rig(instrumentOf(steady(0.25f)));
    // Two equal keys sound, so half the output is the share of one.
    const float one = rig.play(64, {down(0, 60), down(0, 64)})[63] / 2.0f;

    const auto output = rig.play(4096, {up(50, 60)});
    EXPECT_EQ(output[49], 2.0f * one);
    EXPECT_LT(output[50], 2.0f * one);
    // 40 ms are 1920 samples, and the fade has already begun at the release itself. After 960
    // steps key 60 is at half, which leaves 1.5 shares; after 1920 only key 64 is left.
    EXPECT_NEAR(output[50 + 959], 1.5f * one, 1e-4);
    EXPECT_EQ(output[50 + 1920], one);

    Rig sustained(instrumentOf(steady(0.25f)), instrumentOf(steady(0.5f)));
    // Controller 64 is the sustain pedal. The release must then neither fade the note nor start
    // the 0.5 sample of the note-off instrument.
    sustained.play(64, {down(0, 60), {1, juce::MidiMessage::controllerEvent(1, 64, 127)}});
    EXPECT_EQ(sustained.play(4096, {up(0, 60)}).back(), one);
}

TEST(SampleLayer, TheNoteOffSampleIsAsLoudAsTheNoteStillIs)
{
    // The sign of the output tells which of the two samples was chosen: negative for a soft
    // release, positive for a loud one.
    const auto dampers = writeInstrument({{.samples = {steady(-0.5f), steady(0.5f)}}});

    for (const int heldBlocks : {0, 10})
    {
        Rig rig({}, dampers);
        rig.model.carrierDecayByKey.fill(0.3f);
        rig.model.noteOffVelocityExponent = 0.5f;
        rig.model.noteOffLevel = 0.4f;
        rig.model.noteOffLevelByKey.fill(2.0f);
        rig.play(480, {down(0, 60, 100)});
        for (int block = 0; block < heldBlocks; ++block)
            rig.play(longestBlock);

        const auto output = rig.play(64, {up(0, 60)});
        // The velocity 100 scaled by what is left of the envelope takes the place of a velocity.
        // Above 63 it picks the second sample. The factor 0.8 below is the level 0.4 times the 2.0
        // of the key curve.
        const auto level = static_cast<int>(100 * rig.synth.getPianoVoices()[0]->getEnvelopeLevel(0));
        // Makes sure that the short hold really gives a loud release and the long one a soft
        // release, so that both samples are tested.
        ASSERT_TRUE(heldBlocks > 0 ? level > 5 && level < 40 : level > 90) << level;
        EXPECT_NEAR(output[0], (level > 63 ? 0.5 : -0.5) * std::sqrt(level / 127.0 + 0.0001) * 0.8, 1e-4);
    }

    const auto neverPressed = Rig({}, dampers).play(8, {up(5, 60)});
    EXPECT_EQ(neverPressed[4], 0.0f);
    // A key that never sounded has level 0, so the first sample plays with just the 0.0001 that is
    // added to every velocity.
    EXPECT_NEAR(neverPressed[5], -0.5 * 0.0001, 1e-8);
}

template <typename Synth>
void expectTheNoteOffSampleAtTheLevelOfTheRelease()
{
    const auto dampers = instrumentOf(steady(0.5f));
    for (const int blockSize : {64, 512, 2048})
    {
        // Places of the release within its block, which starts at 2048, a multiple of each block
        // size. In blocks of 512 the release falls on 2048, 2304 or 2559; in the last case another
        // key strikes at 2176, before the release at 2304.
        const struct
        {
            const char* name;
            int release, otherKey;
        } cases[] = {{"first", 0, -1},
                     {"middle", blockSize / 2, -1},
                     {"last", blockSize - 1, -1},
                     {"after another key", blockSize / 2, blockSize / 4}};

        for (const auto& c : cases)
        {
            // The key has sounded for some 20 ms, and falls by 0.2 dB in each: a level read from any other
            // sample than the release's is off by more than the tolerance.
            const int releaseAt = 2048 + c.release;
            std::vector<Event> events{down(releaseAt - 1000, 60), up(releaseAt, 60)};
            if (c.otherKey >= 0)
                events.push_back(down(2048 + c.otherKey, 72));

            // Without a note-on instrument, the output at the release is the first sample of the
            // steady note-off sound, and so measures the level that was read.
            const auto levelAtRelease = [&](int cut)
            {
                Rig<Synth> rig({}, dampers);
                rig.model.carrierDecayByKey.fill(0.02f);
                return playInBlocks(rig, releaseAt + 1, blockSize, events,
                                    cut)[static_cast<size_t>(releaseAt)];
            };

            // A release at the start of a block is read right.
            const float expected = levelAtRelease(releaseAt);
            ASSERT_GT(expected, 0.25f);
            EXPECT_NEAR(toDb(levelAtRelease(0) / expected), 0.0, 0.5) << blockSize << ", " << c.name;
        }
    }
}

TEST(SampleLayer, TheNoteOffSampleIsAsLoudAsTheNoteAtTheVerySampleOfItsRelease)
{
    {
        SCOPED_TRACE("lanes");
        expectTheNoteOffSampleAtTheLevelOfTheRelease<EPSynth>();
    }
    {
        SCOPED_TRACE("plain voices");
        expectTheNoteOffSampleAtTheLevelOfTheRelease<PlainSynth>();
    }
}

TEST(SampleLayer, AKeyThatTakesOverAVoiceLaterInTheBlockDidNotSoundBeforeIt)
{
    Rig rig({}, instrumentOf(steady(0.5f)));
    rig.play(512, {down(0, 100)});
    rig.play(longestBlock, {up(0, 100)});

    // Every voice busy, so that the key strikes again on one that sounds.
    std::vector<Event> everyVoice;
    for (int key = 30; key < 30 + EPSynth::numVoices; ++key)
        everyVoice.push_back(down(0, key));
    rig.play(512, everyVoice);

    // The synth has rendered the whole block before the layer asks, so by then a voice may already
    // carry the key struck at 300. The release at 100 must not take its level from that note: key
    // 100 was silent, and only the 0.0001 remains.
    const auto output = rig.play(512, {up(100, 100), down(300, 100)});
    EXPECT_NEAR(output[100], 0.5 * 0.0001, 1e-8);
}

TEST(SampleLayer, TheThirtyThirdSampleTakesOverFromTheFirst)
{
    // Key 0 alone plays 0.5, so its loss shows. 32 keys give 0.5 + 31 * 0.01 = 0.81; once key 32
    // has replaced key 0, 32 * 0.01 = 0.32 is left.
    Rig rig(writeInstrument({{0, 127, {steady(0.01f)}}, {0, 0, {steady(0.5f)}}}));
    std::vector<Event> chord;
    for (int key = 0; key < 32; ++key)
        chord.push_back(down(0, key));

    EXPECT_NEAR(rig.play(8, chord)[7], 0.81, 1e-3);
    EXPECT_NEAR(rig.play(8, {down(0, 32)})[7], 0.32, 1e-3);

    // Preparing again silences all that still sounds.
    rig.layer.prepare(rate);
    EXPECT_EQ(peakOf(rig.play(8)), 0.0);
}

TEST(SampleLayer, SkipsWhatCannotBePlayedAndKeepsTheRest)
{
    const auto good = rising(100);
    auto stopped = good, backwards = good, headless = good;
    stopped.sampleRate = 0;
    backwards.sampleRate = -rate;
    // One byte less than a head needs.
    headless.packed.setSize(15);

    // A sample is dropped for a sample rate of 0 or below, a cut-off head, a loop that is
    // negative, reversed or empty, or a head with values out of range.
    const SampleDescription cases[] = {
        stopped,
        backwards,
        headless,
        looped(good, -5, 50),
        looped(good, 0, -2),
        looped(good, 50, 20),
        looped(good, 50, 50),
        withHead(good, [](auto& head) { head.bitDepth = 1; }),
        withHead(good, [](auto& head) { head.bitDepth = 33; }),
        withHead(good, [](auto& head) { head.channelCount = 0; }),
        withHead(good, [](auto& head) { head.channelCount = 3; }),
        withHead(good, [](auto& head) { head.blockLength = 0; }),
        withHead(good, [](auto& head) { head.frameCount = 0; }),
    };
    for (const auto& bad : cases)
    {
        // The bad sample stands last, where full velocity would select it. Once it is dropped, the
        // good one must answer for all velocities.
        Rig rig(writeInstrument({{.samples = {steady(0.25f), bad}}}));
        EXPECT_NEAR(rig.play(8, {down(0, 60)})[7], 0.25, 1e-3) << &bad - cases;
    }
}

// Unbounded, each of these would run for hours.
TEST(SampleLayer, TakesBoundedWorkWhateverTheFileClaims)
{
    const auto endless = withHead(rising(100),
                                  [](auto& head)
                                  {
                                      head.frameCount = UINT32_MAX;
                                      head.blockLength = 1;
                                  });
    // The second name copies the first before its rate is changed, so each sample is extreme in
    // one way. The rate alone makes one step about 44739 frames per output sample, while the tiny
    // fundamental makes it astronomically large.
    auto hurried = looped(endless, 0, -1), subsonic = hurried;
    hurried.sampleRate = INT_MAX;
    subsonic.fundamental = "F1e-30";

    for (const auto& sample : {hurried, subsonic, looped(endless, INT_MAX - 1, INT_MAX)})
    {
        Rig rig(writeInstrument({{.samples = std::vector(1000, sample)}}));
        EXPECT_TRUE(std::isfinite(peakOf(rig.play(longestBlock, {down(0, 127)}))));
    }
}

/** An archive whose entries may share their bytes, all of which follow the table. */
juce::MemoryBlock archiveOver(const juce::MemoryBlock& data,
                              const std::vector<std::pair<std::string, ArchiveExtent>>& entries)
{
    // The table is stored by column: head, then all names, all offsets and all sizes. A name is
    // padded with zeros to its fixed width and must not be longer than that.
    const auto count = static_cast<uint32_t>(entries.size());
    const auto tableBytes = static_cast<uint32_t>(archiveTableBytes(count));
    juce::MemoryOutputStream archive;
    archive.writeInt(static_cast<int>(archiveMagic));
    archive.writeInt(static_cast<int>(count));
    archive.writeRepeatedByte(0, sizeof(ArchiveHead) - 8);
    for (const auto& [name, extent] : entries)
    {
        archive.write(name.data(), name.size());
        archive.writeRepeatedByte(0, sizeof(ArchiveName) - name.size());
    }
    // Callers count offsets from the start of the data, the file from its own start, so the
    // table's size is added.
    for (const auto& [name, extent] : entries)
        archive.writeInt(static_cast<int>(tableBytes + extent.offset));
    for (const auto& [name, extent] : entries)
        archive.writeInt(static_cast<int>(extent.size));
    archive << data;
    return archive.getMemoryBlock();
}

/** The looped descriptions of samples, each with its entry's name and its loop start. */
juce::String instrumentJson(const std::vector<std::pair<std::string, int>>& loops)
{
    // Names are put in unescaped, so they must not contain quotes or backslashes.
    juce::StringArray descriptions;
    for (const auto& [name, loopStart] : loops)
        descriptions.add(R"({"name": ")" + juce::String(name) + R"(", "samplerate": 48000, "loop": true, )" +
                         R"("loopStart": )" + juce::String(loopStart) + R"(, "loopEnd": -1})");
    return R"({"zones": [{"noteStart": 0, "noteEnd": 127, "samples": [)" + descriptions.joinIntoString(",") +
           "]}]}";
}

// Loop starts are found by walking through the blocks before them.
TEST(SampleZoneMap, FindsTheLoopStartsOfASampleInOneWalkThroughIt)
{
    // A megabyte in blocks of one frame, named by a thousand descriptions whose loops start near its end,
    // from the last frame down.
    constexpr int numDescriptions = 1000;
    Signal frames;
    // Sevenths from -3 to 3 are exact at 4 bits, so the frames can be compared for equality.
    for (int i = 0; frames.size() < 1'150'000; ++i)
        frames.push_back(static_cast<float>(i % 7 - 3) / 7.0f);
    const auto packed = writePackedSample(frames, {.bitDepth = 4, .blockLength = 1});
    const auto numFrames = static_cast<int>(frames.size());

    std::vector<std::pair<std::string, int>> loops;
    for (int i = 0; i < numDescriptions; ++i)
        loops.emplace_back("s", numFrames - 1 - i);

    SampleZoneMap map;
    map.load(ArchiveWriter().add("s", packed).addText("instrument.json", instrumentJson(loops)).toBlock());
    // A walk from the start for each description would take over a billion steps. The limit allows
    // one pass through the sample.
    EXPECT_LE(map.blocksSteppedOver(), frames.size());

    // Each loop starts where it should, and goes on from there.
    for (int velocity = 0; velocity <= maxVelocity; ++velocity)
    {
        const auto* sample = map.select(60, velocity);
        ASSERT_NE(sample, nullptr);
        ASSERT_TRUE(sample->loop);
        // Works on a copy of the stored state. It runs from the loop start to the last frame, then
        // on to the first one.
        auto decoder = sample->loopStartState;
        for (auto frame = static_cast<size_t>(sample->loopStart); frame < frames.size(); ++frame)
            ASSERT_EQ(decoder.decodeFrame()[0], frames[frame]) << velocity;
        EXPECT_EQ(decoder.decodeFrame()[0], frames[0]);
    }
}

// Samples whose bytes overlap are streams of their own, each with a walk of its own.
TEST(SampleZoneMap, WalksNoFurtherThanTheFileIsLongWhereSamplesOverlap)
{
    // Heads of one frame a block and endless frames, every 16 bytes, each the start of a sample that runs
    // to the end.
    PackedSampleHead head;
    head.frameCount = UINT32_MAX;
    head.blockLength = 1;
    head.channelCount = 1;
    head.bitDepth = 16;
    juce::MemoryOutputStream data;
    for (int i = 0; i < 8192; ++i)
        data.write(&head, sizeof head);
    const auto numSampleBytes = static_cast<uint32_t>(data.getDataSize());

    std::vector<std::pair<std::string, int>> loops;
    std::vector<std::pair<std::string, ArchiveExtent>> entries;
    // The last head is left out, as no frames would follow it.
    for (uint32_t offset = 0; offset + sizeof head < numSampleBytes; offset += sizeof head)
    {
        const auto name = std::to_string(offset);
        loops.emplace_back(name, INT_MAX);
        entries.emplace_back(name, ArchiveExtent{offset, numSampleBytes - offset});
    }
    const auto json = instrumentJson(loops).toStdString();
    data.write(json.data(), json.size());
    entries.emplace_back("instrument.json",
                         ArchiveExtent{numSampleBytes, static_cast<uint32_t>(json.size())});
    const auto file = archiveOver(data.getMemoryBlock(), entries);

    SampleZoneMap map;
    map.load(file);
    // The limit is set by the size of the file and not by the frame counts, which would allow some
    // two billion blocks for each sample.
    EXPECT_LE(map.blocksSteppedOver(), 3 * file.getSize());
    EXPECT_NE(map.select(60, 0), nullptr);
}

TEST(SampleLayer, ReportsEachUnservedEventButNotFromTheAudioThread)
{
    const CaughtDiagnostics diagnostics;
    {
        Rig rig(writeInstrument({{60, 60, {steady(0.5f)}}, {61, 61, {}}}));
        // Key 61 has an empty zone and key 62 none, which makes two notes without a sample. The
        // two releases and the note-on of velocity 0 make three note-offs without one.
        rig.play(8, {down(0, 60), down(0, 61), down(0, 62), up(1, 60), down(1, 61, 0), up(1, 62)});
        EXPECT_EQ(diagnostics.count(diagnostics.noSample), 0);

        // The reports arrive through the message loop, which is given up to about ten seconds. The
        // note-off reports are counted once the rig is gone.
        for (int tries = 0; tries < 1000 && diagnostics.count(diagnostics.noSample) == 0; ++tries)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        EXPECT_EQ(diagnostics.count(diagnostics.noSample), 2);
    }
    EXPECT_EQ(diagnostics.count(diagnostics.noNoteOffSample), 3);
}

} // namespace
} // namespace velvane
