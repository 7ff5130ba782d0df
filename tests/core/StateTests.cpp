/*
 * Checks how the processor's state is laid out in bytes and what becomes of it on restoring.
 * States are built as a StateBlob or taken from a processor, turned into bytes, given back whole
 * or cut short, and then compared as bytes or through the processor's values. Short, out-of-range
 * and damaged data must leave usable values behind.
 */
#include "core/ElectricPianoAudioProcessor.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

juce::MemoryBlock stateOf(juce::AudioProcessor& processor)
{
    juce::MemoryBlock bytes;
    processor.getStateInformation(bytes);
    return bytes;
}

// The size cuts the data short; left out, it is limited to the length of the block.
void restore(juce::AudioProcessor& processor, const juce::MemoryBlock& bytes, size_t size = SIZE_MAX)
{
    processor.setStateInformation(bytes.getData(), static_cast<int>(std::min(size, bytes.getSize())));
}

TEST(StateBlob, HasItsFieldsAtFixedOffsets)
{
    StateBlob state;
    state.pianoId = 0x04030201;
    state.reverbIndex = 5;
    state.cabinetIndex = 9;
    state.roomIndex = 3;
    state.currentPreset = PresetHashes{0x11223344, -2};

    const auto bytes = blobOf(state);
    const auto hex = [&](int offset, int size)
    { return juce::String::toHexString(bytes.begin() + offset, size, 4); };
    ASSERT_EQ(bytes.getSize(), 708u);
    // Floats are stored low byte first, so "0000003f" is 0.5 and "0000803f" is 1.
    EXPECT_EQ(hex(0, 16), "0000003f 0000003f 00000000 0000803f");
    EXPECT_EQ(hex(156, 8), "0000003f ffffffff");
    EXPECT_EQ(hex(412, 36),
              "ffffffff 01020304 05000000 09000000 03000000 0000803f 0000003f 0000dc43 00007ac4");
    EXPECT_EQ(hex(696, 12), "00007ac4 44332211 feffffff");

    StateBlob read;
    read.readFrom(bytes.getData(), 708);
    EXPECT_EQ(blobOf(read), bytes);

    // Two bytes of the bank's hash at offset 700 remain, 44 and 33, which read as 0x3344 with the
    // missing ones as zero. With 700 bytes no part of the hashes is reached, so there are none.
    read.readFrom(bytes.getData(), 702);
    EXPECT_EQ(read.currentPreset.value().bank, 0x3344);
    EXPECT_EQ(read.currentPreset.value().preset, 0);

    read.readFrom(bytes.getData(), 700);
    EXPECT_FALSE(read.currentPreset);
}

TEST(State, ComesBackToTheLastBit)
{
    ElectricPianoAudioProcessor source, copy;
    source.selectedPianoId = 1234;
    source.settings.masterTuning = 432.0f;
    juce::Random random(1);

    for (int round = 0; round < 500; ++round)
    {
        for (auto* parameter : source.getParameters())
            parameter->setValue(random.nextFloat());

        // The same copy serves all rounds, so a value that restoring failed to replace would show
        // up as left over from the round before.
        restore(copy, stateOf(source));
        ASSERT_EQ(stateOf(copy), stateOf(source)) << round;
    }
}

TEST(State, ShortDataChangesOnlyWhatItReaches)
{
    StateBlob state;
    state.parameters.fill(1.0f);
    state.settings.velocityCurve = 2.0f;
    state.settings.masterTuning = 415.0f;

    ElectricPianoAudioProcessor processor;
    processor.selectedPianoId = 7;
    // Six bytes hold the first parameter and half of the second. The half of 1.0 that arrives is
    // two zero bytes, so treble goes to its minimum. The output gain isn't reached and stays, but
    // the piano id, not reached either, becomes 0.
    restore(processor, blobOf(state), 6);
    EXPECT_EQ(processor.getParameterValue(Parameter::bass), 12.0f);
    EXPECT_EQ(processor.getParameterValue(Parameter::treble), -12.0f); // half a word reads as 0
    EXPECT_EQ(processor.getParameterValue(Parameter::outputGain), 1.0f);
    EXPECT_EQ(processor.selectedPianoId, 0);

    processor.settings.masterTuning = 450.0f;
    // The master tuning starts at offset 440, so the data ends just before it and the 450 set
    // above must stay.
    restore(processor, blobOf(state), 440);
    EXPECT_EQ(processor.settings.velocityCurve, 2.0f);
    EXPECT_EQ(processor.settings.masterTuning, 450.0f);
}

TEST(State, KeepsTheSelectionsAndTakesOneOutsideItsListForTheFirst)
{
    using Selections = std::array<int, 3>;
    ElectricPianoAudioProcessor processor;

    // Good and bad selections alternate on one processor, so a 0 after a bad one is a real reset
    // and not just the starting value. The 6 and 10 lie just past the 5 and 9 accepted for reverb
    // and cabinet.
    for (const auto& [stored, expected] : {std::pair<Selections, Selections>{{5, 9, 4}, {5, 9, 4}},
                                           {{6, 10, 6}, {}},
                                           {{1, 2, 5}, {1, 2, 5}},
                                           {{-1, -1, -1}, {}}})
    {
        StateBlob state;
        state.reverbIndex = stored[0];
        state.cabinetIndex = stored[1];
        state.roomIndex = stored[2];
        restore(processor, blobOf(state));
        EXPECT_EQ((Selections{processor.reverb.presetIndex, processor.cabinetStage.selectedIndex,
                              processor.roomStage.selectedIndex}),
                  expected);

        const auto bytes = stateOf(processor);
        state.readFrom(bytes.getData(), static_cast<int>(bytes.getSize()));
        EXPECT_EQ((Selections{state.reverbIndex, state.cabinetIndex, state.roomIndex}), expected);
    }
}

TEST(State, DamagedValuesAreMadeSafe)
{
    StateBlob state;
    // A parameter outside 0 to 1 isn't moved to the nearest limit: 1.5 becomes 0, as do -0.1 and
    // NaN.
    std::ranges::copy(std::array{1.5f, -0.1f, NAN}, state.parameters.begin());
    state.settings.velocityCurve = -INFINITY;
    state.settings.keymapWeight = 1e9f;
    state.settings.masterTuning = NAN;

    ElectricPianoAudioProcessor processor;
    restore(processor, blobOf(state));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(processor.getParameters()[i]->getValue(), 0.0f) << i;
    // The settings each come back to a usable number: minus infinity gives a velocity curve of 1,
    // a weight of 1e9 gives 1, and a tuning that is NaN gives 440.
    EXPECT_EQ(processor.settings.velocityCurve, 1.0f);
    EXPECT_EQ(processor.settings.keymapWeight, 1.0f);
    EXPECT_EQ(processor.settings.masterTuning, 440.0f);
}

} // namespace
} // namespace velvane
