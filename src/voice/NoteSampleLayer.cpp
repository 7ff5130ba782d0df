/*
 * Starts a sample for each note message of a block, at the message's own offset, and then lets all
 * players add to the channels, so a sample is heard in the block that starts it. A note-on leaves
 * its curved velocity in noteVelocity, where the later note-off of that key finds it. Both paths
 * meet in startSample(), which picks a zone, works out the gain and takes a player from the bank.
 */
#include "voice/NoteSampleLayer.h"

namespace velvane
{
namespace
{

constexpr float centrePan = 0.5f;
// Keeps the base of the power in startSample() above 0, so that a velocity of 0 with an exponent
// of 1 gives 0.0001 times the level.
constexpr float velocityFloor = 0.0001f;

/** The first sounding voice answers for the pedal, whatever key and channel it plays. */
bool isSustained(const EPSynth& synth)
{
    const auto& voices = synth.getPianoVoices();
    const auto first = std::ranges::find_if(voices, &EPVoice::isVoiceActive);
    return first != voices.end() && (*first)->isSustainPedalDown();
}

float loudestEnvelopeOf(const EPSynth& synth, int note, int sampleOffset)
{
    float loudest = 0.0f;
    for (const auto* voice : synth.getPianoVoices())
        if (voice->getCurrentlyPlayingNote() == note)
            loudest = std::max(loudest, voice->getEnvelopeLevel(sampleOffset));
    return loudest;
}

float toUnitRange(int velocity)
{
    return static_cast<float>(velocity) / maxVelocity;
}

} // namespace

void NoteSampleLayer::loadInstruments(juce::MemoryBlock noteOnFile, juce::MemoryBlock noteOffFile)
{
    noteOn.zones.load(std::move(noteOnFile));
    noteOff.zones.load(std::move(noteOffFile));
    prepare(sampleRate);
}

void NoteSampleLayer::prepare(float newSampleRate)
{
    sampleRate = newSampleRate;
    // A note-off without a note-on since this call therefore counts as velocity 0.
    noteVelocity.fill(0);

    for (auto* bank : {&noteOn, &noteOff})
    {
        for (auto& player : bank->players)
            player.prepare(sampleRate);
        bank->noSample.setExpected(!bank->zones.servesEveryNote());
    }
}

void NoteSampleLayer::processNoteOns(float* const* channels, int numChannels, const juce::MidiBuffer& midi,
                                     int numSamples, const EPSynth& synth)
{
    // A note-off under the pedal is dropped, not put off: the note-on sample is not released and
    // no note-off sample starts.
    for (const auto event : midi)
    {
        const auto message = event.getMessage();
        if (message.isNoteOn())
            triggerNoteOn(message.getNoteNumber(), message.getVelocity(), event.samplePosition,
                          synth.getModel());
        else if (message.isNoteOff() && !isSustained(synth))
            triggerNoteOff(message.getNoteNumber(), event.samplePosition, synth);
    }

    sounding = false;
    for (size_t i = 0; i < playersPerBank; ++i)
        for (auto* bank : {&noteOn, &noteOff})
        {
            bank->players[i].render(channels, numChannels, numSamples);
            sounding = sounding || bank->players[i].isActive();
        }
}

void NoteSampleLayer::triggerNoteOn(int note, int velocity, int sampleOffset, const PianoModel& model)
{
    // With a curve of 2, a key struck at half of maxVelocity counts as a quarter of it.
    const float curved = std::pow(toUnitRange(velocity), settings.velocityCurve.load()) * maxVelocity;
    const int rounded = std::clamp(static_cast<int>(std::lrint(curved)), 0, maxVelocity);
    noteVelocity[static_cast<size_t>(note)] = rounded;

    startSample(noteOn, note, rounded, sampleOffset, model.noteOnVelocityExponent,
                model.noteOnLevelByKey.valueAt(note) * model.noteOnLevel);
}

void NoteSampleLayer::triggerNoteOff(int note, int sampleOffset, const EPSynth& synth)
{
    for (auto& player : noteOn.players)
        if (player.isPlaying(note))
            player.release(sampleOffset);

    const auto& model = synth.getModel();
    // A key struck at 100 whose loudest voice has fallen to 0.255 gives 25.5, cut to 25, which
    // then chooses both zone and gain. With no voice left on the key it is 0.
    const float velocity = static_cast<float>(noteVelocity[static_cast<size_t>(note)]) *
                           loudestEnvelopeOf(synth, note, sampleOffset);

    startSample(noteOff, note, static_cast<int>(velocity), sampleOffset, model.noteOffVelocityExponent,
                model.noteOffLevelByKey.valueAt(note) * model.noteOffLevel);
}

void NoteSampleLayer::startSample(Bank& bank, int note, int velocity, int sampleOffset, float exponent,
                                  float level)
{
    const auto* sample = bank.zones.select(note, velocity);
    if (sample == nullptr)
    {
        bank.noSample.post();
        return;
    }

    const float gain = std::pow(toUnitRange(velocity) + velocityFloor, exponent) * level;
    bank.takePlayer().start(*sample, note, sampleOffset, gain, centrePan,
                            settings.masterTuning / masterTuningRange.defaultValue);
}

SampleVoice& NoteSampleLayer::Bank::takePlayer()
{
    // The step limit ends the search when all are active: after playersPerBank steps the index is
    // back where it began, and that player is cut off for the new sample.
    lastPlayer = (lastPlayer + 1) % playersPerBank;
    for (size_t step = 0; step < playersPerBank && players[lastPlayer].isActive(); ++step)
        lastPlayer = (lastPlayer + 1) % playersPerBank;
    return players[lastPlayer];
}

} // namespace velvane
