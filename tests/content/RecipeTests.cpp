/*
 * Writes short recipe texts to a scratch folder and checks what the readers make of them: a piano
 * model, or the state blob of a preset. Valid recipes are compared value by value, and faulty ones
 * must throw.
 */
#include "content/sound/ModelRecipe.h"
#include "content/sound/PresetRecipe.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

namespace velvane::test
{
namespace
{

class Recipes : public testing::Test
{
protected:
    juce::File recipeOf(const juce::String& lines) const
    {
        return folder.writeText("recipe.txt", "[Test]\n" + lines);
    }
    StateBlob presetOf(const juce::String& lines) const
    {
        // Only the first section is used, which is the [Test] that recipeOf puts on top; A and B
        // are the pianos a preset may name.
        return readPreset(readRecipe(recipeOf(lines))[0], {"A", "B"});
    }

    const ScratchDataFolder folder;
};

TEST_F(Recipes, AModelTakesPointsLevelsAndDecibels)
{
    const auto model = readPianoModel(recipeOf("carrierLevelByKey = 40: 1, 50: 2  # a ramp\n"
                                               "pickupGainByKey = 0.5\n"
                                               "voicingPeakB = 900 2 -20"));
    // Between points the value is interpolated: key 45 lies halfway from 1 to 2. Beyond the last
    // point its value holds.
    EXPECT_EQ(model.carrierLevelByKey.valueAt(45), 1.5f);
    EXPECT_EQ(model.carrierLevelByKey.valueAt(127), 2.0f);
    EXPECT_EQ(model.pickupGainByKey, PianoModel::level(0.5f));
    // The last number is given in decibels and kept as a factor: -20 dB becomes 0.1.
    EXPECT_EQ(model.voicingPeakB, (VoicingBand{900.0f, 2.0f, 0.1f}));
}

TEST_F(Recipes, APresetRunsTheStagesThatItMentions)
{
    const auto state = presetOf("Piano = B\nDelay Sync = sixteenth\nDelay Filter Type = Low Pass\n"
                                "Bass = 6\nCabinet = Medium stereo");
    const auto normalised = [&](Parameter parameter)
    { return state.parameters[static_cast<size_t>(parameter)]; };

    EXPECT_EQ(state.pianoId, 'B');
    EXPECT_EQ(state.cabinetIndex, 3);
    // Stored values are normalised: 6 in a range from -12 to 12 gives 18 / 24 = 0.75.
    EXPECT_EQ(normalised(Parameter::bass), 0.75f);
    EXPECT_EQ(normalised(Parameter::delaySync), 1.0f);
    EXPECT_EQ(normalised(Parameter::delayFilterType), 1.0f);
    EXPECT_EQ(normalised(Parameter::delayBypass), 0.0f);
    EXPECT_EQ(normalised(Parameter::cabinetBypass), 0.0f);
    // The recipe names no room, so that stage stays bypassed.
    EXPECT_EQ(normalised(Parameter::roomBypass), 1.0f);
}

TEST_F(Recipes, AMistakeStopsTheBuild)
{
    for (const auto* lines :
         {"toneLevle = 1", "toneLevel = 1\ntoneLevel = 2", "toneLevel = loud",
          "carrierLevelByKey = 60: 1, 40: 2", "carrierLevelByKey = 40: 1, 60", "pickupGainByKey = 0"})
        EXPECT_THROW(readPianoModel(recipeOf(lines)), std::runtime_error) << lines;

    for (const auto* lines :
         {"Piano = C", "Room = Cellar", "Drive = 50", "Chorus Speed = 1", "Room Bypass = 1"})
        EXPECT_THROW(presetOf(lines), std::runtime_error) << lines;
}

} // namespace
} // namespace velvane::test
