#include "support/Voices.h"

#include <gtest/gtest.h>

#include <map>

namespace velvane::test
{
namespace
{

/** How the stolen voice was sounding: each is a step of the rule that only it reaches. */
enum class Stolen
{
    fromTheSameKey,
    released,
    heldByAPedal,
    heldByAFinger,
};

Stolen howStolen(const juce::SynthesiserVoice& voice, int note)
{
    if (voice.getCurrentlyPlayingNote() == note)
        return Stolen::fromTheSameKey;
    if (voice.isPlayingButReleased())
        return Stolen::released;
    return voice.isKeyDown() ? Stolen::heldByAFinger : Stolen::heldByAPedal;
}

TEST(Synth, StealsTheVoiceThatJucesOwnRuleSteals)
{
    const PianoModel model;
    const SettingsBlock settings;
    JuceStealingSynth synth(model, settings);
    juce::Random random(19);

    // Nothing is rendered, so no voice frees itself: once the keys have taken every voice, each new note
    // steals, as it does on a full keyboard. Now and then the keys move to a span of their own and are let
    // go more or less often: a narrow span on three channels holds many voices on the lowest and the highest
    // key, and where keys are seldom let go, no voice is released and the rule must take one that is held.
    std::map<Stolen, int> seen;
    int busy = 0, lowestKey = 40, numKeys = 12, lettingGo = 3;
    for (int event = 0; event < 8000; ++event)
    {
        if (event % 400 == 0)
        {
            numKeys = 2 + random.nextInt(40);
            lowestKey = random.nextInt(128 - numKeys);
            lettingGo = random.nextInt(6);
        }

        const int channel = 1 + random.nextInt(3), key = lowestKey + random.nextInt(numKeys),
                  kind = random.nextInt(12);
        if (kind == 0)
            synth.handleSustainPedal(channel, random.nextBool());
        else if (kind == 1)
            synth.handleSostenutoPedal(channel, random.nextBool());
        else if (kind < 2 + lettingGo)
            synth.noteOff(channel, key, 0.5f, true);
        else
        {
            synth.noteOn(channel, key, 0.5f);
            busy = std::min(busy + 1, EPSynth::numVoices);
        }

        if (busy < EPSynth::numVoices)
            continue;
        for (const int note : {key, random.nextInt(128)})
        {
            const auto* juces = synth.juceChoice(channel, note);
            ASSERT_NE(juces, nullptr);
            ASSERT_EQ(synth.ownChoice(channel, note), juces)
                << "after event " << event << ", for key " << note;
            ++seen[howStolen(*juces, note)];
        }
    }

    for (const auto how :
         {Stolen::fromTheSameKey, Stolen::released, Stolen::heldByAPedal, Stolen::heldByAFinger})
        EXPECT_GT(seen[how], 200) << static_cast<int>(how);
}

} // namespace
} // namespace velvane::test
