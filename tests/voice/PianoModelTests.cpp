/*
 * Checks how a PianoModel is read from a binary blob, at full length and cut short, and written
 * back. The blob from offsetBlob() holds its own offsets as values, so a loaded field tells where
 * it was read; loadFirst() loads a chosen length of it over a given model. Two short tests cover
 * playable() and the interpolation of curves.
 */
#include "content/ModelWriter.h"
#include "voice/PianoModelFormat.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

/** Every word holds its own byte offset, as a float. */
std::vector<float> offsetBlob()
{
    std::vector<float> words(fullModelBlobBytes / 4);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<float>(4 * i);
    return words;
}

// The model comes in by value and serves as the state before loading, so fields that a short blob
// leaves alone still hold what the caller passed.
PianoModel loadFirst(int numBytes, PianoModel model = {})
{
    model.load(offsetBlob().data(), numBytes);
    return model;
}

TEST(PianoModel, EveryFieldComesFromItsPlaceInTheBlob)
{
    const PianoModel m = loadFirst(1540);
    // The exchange yields the current offset and then steps it on. For keyDetune that is 0, then
    // 508 = 127 * 4.
    const auto expectRun = [](float offset, float stride, std::initializer_list<float> values)
    {
        for (const float value : values)
            EXPECT_EQ(value, std::exchange(offset, offset + stride));
    };
    // The second point shows how curves are laid out. Nine curves from 512 on are interleaved
    // point by point, so the first has this value at 512 + 9 * 8 + 4 = 588, and its neighbours
    // follow 8 bytes apart. Where the stride is 48, each curve stands whole, as six points of 8
    // bytes.
    const auto second = [](const PianoModel::Curve& curve) { return curve.points[1].value; };

    expectRun(0, 508, {m.keyDetune[0], m.keyDetune[127]});
    expectRun(588, 8,
              {second(m.carrierDecayByKey), second(m.modulatorDecayByKey), second(m.carrierLevelByKey),
               second(m.partialLevelByKey), second(m.modulationDepthByKey), second(m.carrierPhaseByKey),
               second(m.feedbackByVelocity), second(m.pickupGainByKey), second(m.pickupGainByVelocity)});
    expectRun(944, 4,
              {m.partialLevel, m.detuneAmount, m.toneLevel, m.decayShortening, m.harmonicBalance,
               m.carrierTilt, m.carrierVelocityExponent, m.partialVelocityExponent,
               m.feedbackVelocityExponent});
    expectRun(980, 4,
              {m.releaseTime, m.releasePartialLevel, m.releasePartialTime, m.carrierAttackMs, m.preDriveGain,
               m.noteOnVelocityExponent, m.noteOffVelocityExponent, m.noteOnLevel, m.noteOffLevel,
               m.driveVoicing[0]});
    expectRun(1028, 4, {m.driveVoicing[3], m.modulatorVelocityExponent});
    expectRun(1048, 48, {second(m.envelopeExponentByKey), second(m.carrierVelocityExponentByKey)});
    expectRun(
        1132, 4,
        {m.voicingPeakA.frequencyHz, m.voicingPeakA.q, m.voicingPeakA.gain, m.voicingPeakB.frequencyHz});
    expectRun(1168, 48, {second(m.noteOnLevelByKey), second(m.noteOffLevelByKey), second(m.detuneByKey)});
    expectRun(1336, 8,
              {second(m.modulatorSaturationByKey), second(m.carrierSaturationByKey),
               second(m.harmonicGlideStartByKey), second(m.harmonicGlideTimeByKey)});
    expectRun(1528, 4, {m.sampleEq[3].frequencyHz, m.sampleEq[3].gain, m.sampleEq[3].q});
    // Keys are integers in the blob, so the float 512 shows up as its bit pattern.
    EXPECT_EQ(m.carrierDecayByKey.points[0].key, std::bit_cast<int32_t>(512.0f));

    EXPECT_EQ(writeModelBlob(m), juce::MemoryBlock(offsetBlob().data(), 1540));
}

TEST(PianoModel, AShortBlobDefaultsTheFirstMissingSectionAndInheritsTheRest)
{
    const PianoModel previous = loadFirst(1540);
    const auto flattenEq = [](PianoModel& m)
    { std::ranges::for_each(m.sampleEq, [](auto& band) { band.gain = 1; }); };

    // Each size is paired with what differs from the previous model. 1034 ends inside the word at
    // 1032, which then reads 0 and not the default 1. 1084 ends between two curves, and the second
    // is inherited. At 1132 only the gains of the peaks are reset, while frequency and q stay.
    const std::pair<int, std::function<void(PianoModel&)>> cases[] = {
        {1032, [](PianoModel& m) { m.modulatorVelocityExponent = 1; }},
        {1034, [](PianoModel& m) { m.modulatorVelocityExponent = 0; }},
        {1084, [](PianoModel&) {}},
        {1132, [](PianoModel& m) { m.voicingPeakA.gain = m.voicingPeakB.gain = 1; }},
        {1156,
         [](PianoModel& m)
         {
             m.noteOnLevelByKey = m.noteOffLevelByKey =
                 m.detuneByKey = {{{{60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}}}};
         }},
        {1300,
         [&](PianoModel& m)
         {
             m.modulatorSaturationByKey.fill(0);
             m.carrierSaturationByKey.fill(0);
             m.harmonicGlideStartByKey.fill(1);
             m.harmonicGlideTimeByKey.fill(0);
             flattenEq(m);
         }},
        {1492, flattenEq},
    };

    for (const auto& [size, change] : cases)
    {
        PianoModel expected = previous;
        change(expected);
        EXPECT_TRUE(loadFirst(size, previous) == expected) << size;
    }
    EXPECT_EQ(loadFirst(0).toneLevel, 0.0f);
}

// playable() must hand back a default model unchanged.
TEST(PianoModel, ASoundModelIsPlayedAsItIs)
{
    EXPECT_TRUE(PianoModel().playable() == PianoModel());
}

TEST(BreakpointCurve, InterpolatesBetweenPointsAndHoldsBeyondThem)
{
    const auto curve = PianoModel().modulatorDecayByKey;
    // Keys 0 and 127 are the ends of the MIDI range. The comparison allows for float rounding.
    for (const auto& [key, value] : {std::pair(0, 1.9f), {50, 1.45f}, {60, 1.0f}, {72, 0.55f}, {127, 0.1f}})
        EXPECT_FLOAT_EQ(curve.valueAt(key), value) << key;
}

} // namespace
} // namespace velvane
