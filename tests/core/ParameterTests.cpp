/*
 * Checks how the processor presents its parameters: their identifiers, the curve between
 * normalised and real values, the rounding of switches and the texts shown. Values are written in
 * normalised form, as a host does, and read back through the processor's own access.
 */
#include "core/ElectricPianoAudioProcessor.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

juce::RangedAudioParameter& parameterOf(juce::AudioProcessor& processor, Parameter parameter)
{
    // The cast to a reference throws if the parameter has no range, instead of yielding null.
    return dynamic_cast<juce::RangedAudioParameter&>(*processor.getParameters()[indexOf(parameter)]);
}

TEST(Parameters, IdentifiersAreTheIndexAndTheName)
{
    ElectricPianoAudioProcessor processor;
    // The index is part of the identifier, so inserting or reordering parameters changes it.
    EXPECT_EQ(parameterOf(processor, Parameter::bass).paramID, "0Bass");
    EXPECT_EQ(parameterOf(processor, Parameter::phaserWidth).paramID, "20Phaser Width");
    EXPECT_EQ(parameterOf(processor, Parameter::outputGain).paramID, "39Output Gain");
}

TEST(Parameters, RangesBendByTheirUnit)
{
    // The real values at the normalised middle. The cutoff can be set to 10000, so an even range
    // from zero upwards would give at least 5000 here, not 2545.
    const std::pair<Parameter, float> midpoints[] = {
        {Parameter::delayFilterCutoff, 2545.0f}, {Parameter::delayTime, 0.2575f},
        {Parameter::reverbDecayTime, 1.575f},    {Parameter::chorusRate, 2.05f},
        {Parameter::phaserWidth, 0.4995f},       {Parameter::outputGain, 1.0f},
    };

    ElectricPianoAudioProcessor processor;
    for (const auto& [parameter, value] : midpoints)
    {
        parameterOf(processor, parameter).setValue(0.5f);
        EXPECT_FLOAT_EQ(processor.getParameterValue(parameter), value);
        EXPECT_FLOAT_EQ(toNormalised(specOf(parameter), value), 0.5f);
    }
}

TEST(Parameters, ASwitchLeftHalfWayReadsAsOneOfItsPositions)
{
    ElectricPianoAudioProcessor processor;
    // A switch rounds to the nearer position, with 0.5 going up: 0.7 and 0.5 read as 1, 0.49 as 0.
    parameterOf(processor, Parameter::chorusBypass).setValue(0.7f);
    parameterOf(processor, Parameter::phaserBypass).setValue(0.5f);
    parameterOf(processor, Parameter::delayBypass).setValue(0.49f);

    const ParameterValues values(processor);
    EXPECT_EQ(values[Parameter::chorusBypass], 1.0f);
    EXPECT_EQ(values[Parameter::phaserBypass], 1.0f);
    EXPECT_EQ(values[Parameter::delayBypass], 0.0f);
}

TEST(Parameters, TheDelayFilterIsNamedForWhatItDoes)
{
    ElectricPianoAudioProcessor processor;
    const auto& type = parameterOf(processor, Parameter::delayFilterType);
    EXPECT_EQ(type.getCurrentValueAsText(), "High Pass");
    // The second argument is only the greatest length of the text.
    EXPECT_EQ(type.getText(1.0f, 32), "Low Pass");
}

} // namespace
} // namespace velvane
