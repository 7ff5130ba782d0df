/*
 * Plays one note. startNote() turns key and velocity into settings for the carrier, modulator,
 * partial and pickup by way of the model's curves, and renderNextBlock() then runs them sample by
 * sample. prepare() comes before any note, since it hands on the sample rate and sizes the store
 * of envelope levels that getEnvelopeLevel() reads. stopNote() only starts the release; the voice
 * is freed later, by beginBlock(), once the carrier's envelope is idle.
 */
#include "voice/EPVoice.h"

#include "dsp/BiquadDesign.h"

#include <bit>

namespace velvane
{
namespace
{

constexpr float partialRatio = 7.0f;
constexpr float detuneRangeHz = 20.0f;
constexpr double pickupQ = 1.0;

// Only a damaged model's detuning reaches these.
constexpr double lowestHz = 1.0;
constexpr double highestHz = 40000.0;

/** Never quite 0, so that the softest touch still sounds. */
float velocityGain(float velocity, float exponent)
{
    // With an exponent of 2, a velocity of 0 gives 0.01, 0.5 gives 0.2575 and 1 gives 1.
    return 0.99f * std::pow(velocity, exponent) + 0.01f;
}

// Rounds down, so 0.5 becomes 63.
int toMidiRange(float velocity)
{
    return static_cast<int>(velocity * 127.0f);
}

} // namespace

EPVoice::EPVoice(const PianoModel& sharedModel, const SettingsBlock& sharedSettings)
    : model(sharedModel), settings(sharedSettings)
{
}

void EPVoice::prepare(float newSampleRate, int maxBlockSize)
{
    sampleRate = newSampleRate;
    carrier.setSampleRate(sampleRate);
    modulator.setSampleRate(sampleRate);
    partial.setSampleRate(sampleRate);
    // Rounded up to a power of two, 480 to 512 for example, and never empty, even for a block size
    // of 0.
    envelopeLevels.assign(std::bit_ceil(static_cast<size_t>(std::max(maxBlockSize, 1))), 0.0f);
}

void EPVoice::startNote(int note, float velocity, juce::SynthesiserSound*, int)
{
    released = false;
    startedSinceRender = true;

    const float weight = settings.keymapWeight;
    // Tilts the loudness across the keyboard. A weight of 0.5 gives both end points a gain of 1;
    // 0.75 gives key 25 a gain of 0.5 and key 105 a gain of 1.5.
    const BreakpointCurve<2> keyLevel{{{{25, 2.0f - 2.0f * weight}, {105, 2.0f * weight}}}};
    keyGain = keyLevel.valueAt(note);

    // The parts below apply exponents of their own to this already curved velocity, so the two
    // multiply: a curve of 2 and an exponent of 1.5 act as 3.
    const float curvedVelocity = std::pow(velocity, settings.velocityCurve.load());
    const float frequencyHz = frequencyOf(note);
    startCarrier(note, curvedVelocity, frequencyHz);
    startModulator(note, curvedVelocity, frequencyHz);
    startPartial(note, curvedVelocity, frequencyHz);
    startPickup(note, curvedVelocity, frequencyHz);
}

float EPVoice::frequencyOf(int note) const
{
    // The detuning is added to the reference pitch before the octave scaling, so its interval is
    // the same wherever the key lies: 2 Hz on a tuning of 440 gives 442 at note 69 and 221 at note
    // 57.
    const float detuneHz = model.detuneByKey.valueAt(note) * model.keyDetune[static_cast<size_t>(note)] *
                           detuneRangeHz * model.detuneAmount;
    const double hz = (detuneHz + settings.masterTuning) * std::pow(2.0, (note - 69) / 12.0);
    return static_cast<float>(std::clamp(hz, lowestHz, highestHz));
}

void EPVoice::startCarrier(int note, float velocity, float frequencyHz)
{
    carrier.setFrequency(frequencyHz);
    // The decay is passed back unchanged, because trigger() stretches it for each note. The
    // release runs from 80 ms at a releaseTime of 0 to 750 ms at 1.
    carrier.setTimes(model.carrierAttackMs, carrier.decayMs, 670.0f * model.releaseTime + 80.0f);
    carrier.startPhase = model.carrierPhaseByKey.valueAt(note) * EPOperator::cycle;

    // The fundamental is cut by as much as the second harmonic is raised: a carrierTilt of -1
    // gives 0 dB, 0 gives 5 dB and 1 gives 10 dB.
    const float tiltDb = 5.0f * model.carrierTilt + 5.0f;
    carrier.resonanceFrequency1 = frequencyHz;
    carrier.resonanceFrequency2 = 2.0f * frequencyHz;
    carrier.resonanceGain1 = juce::Decibels::decibelsToGain(-tiltDb);
    carrier.resonanceGain2 = juce::Decibels::decibelsToGain(tiltDb);
    // Has to follow the four assignments above, as it designs the filters from them. It also stops
    // the last note from ringing on.
    carrier.restartResonances();

    carrierSaturation = model.carrierSaturationByKey.valueAt(note);
    envelopeExponent = model.envelopeExponentByKey.valueAt(note);

    const float exponent = model.carrierVelocityExponentByKey.valueAt(note) * model.carrierVelocityExponent;
    carrier.trigger(model.carrierLevelByKey.valueAt(note) * velocityGain(velocity, exponent),
                    model.carrierDecayByKey.valueAt(note) * (1.0f - 0.8f * model.decayShortening));
}

void EPVoice::startModulator(int note, float velocity, float frequencyHz)
{
    modulator.setFrequency(frequencyHz);
    modulator.setTimes(modulator.attackMs, modulator.decayMs, 200.0f * model.releaseTime + 40.0f);
    modulator.thirdHarmonicWeight = std::max(0.26f * model.harmonicBalance + 0.35f, 0.35f);
    modulator.saturation = model.modulatorSaturationByKey.valueAt(note);

    depth = model.modulationDepthByKey.valueAt(note);
    // harmonicBalance acts on one side at a time. Above 0 it raises the third harmonic, to 0.61 at
    // 1, and leaves this at 1; below 0 it lowers this, to 0.6 at -1, and leaves the harmonic at
    // 0.35.
    depthScale = std::min(0.4f * model.harmonicBalance + 1.0f, 1.0f);
    feedback =
        model.feedbackByVelocity.valueAt(toMidiRange(std::pow(velocity, model.feedbackVelocityExponent)));

    modulator.trigger(std::pow(velocity, model.modulatorVelocityExponent),
                      model.modulatorDecayByKey.valueAt(note), model.harmonicGlideStartByKey.valueAt(note),
                      model.harmonicGlideTimeByKey.valueAt(note));
}

void EPVoice::startPartial(int note, float velocity, float frequencyHz)
{
    partial.setFrequency(partialRatio * frequencyHz);
    // Kept in a member because stopNote() strikes the partial again in proportion to it.
    partialLevelAtNoteOn = model.partialLevelByKey.valueAt(note) *
                           velocityGain(velocity, model.partialVelocityExponent) * model.partialLevel;
    partial.trigger(partialLevelAtNoteOn, model.modulatorDecayByKey.valueAt(note));
}

void EPVoice::startPickup(int note, float velocity, float frequencyHz)
{
    const float gain =
        model.pickupGainByVelocity.valueAt(toMidiRange(velocity)) * model.pickupGainByKey.valueAt(note);
    pickup.setCoefficients(designPeak(sampleRate, frequencyHz, pickupQ, gain).stableOrFlat());
    // Clears what the previous note left in the filter, which would otherwise sound through the
    // new coefficients.
    pickup.reset();
}

void EPVoice::stopNote(float, bool)
{
    // Only the first stop of a note counts. A second would restart the releases and strike the
    // partial again; startNote() clears the flag.
    if (std::exchange(released, true))
        return;

    carrier.envelope.release();
    modulator.envelope.release();

    // The damper landing rings the partial once more.
    partial.trigger(partialLevelAtNoteOn * carrier.envelope.peak * model.releasePartialLevel,
                    model.releasePartialTime);
}

bool EPVoice::beginBlock()
{
    if (getCurrentlyPlayingNote() < 0)
        return false;

    // Before its first sample, the note did not sound on this voice, whatever sounded there.
    if (std::exchange(startedSinceRender, false))
        std::ranges::fill(envelopeLevels, 0.0f);

    // The block in which this happens is still rendered, as the function goes on to return true.
    // From the next block on the note is negative, and the check at the top ends the call.
    if (carrier.envelope.state == OperatorEnvelope::State::idle)
        clearCurrentNote();

    // The carrier runs its filters through processUnsnapped(), so their state is snapped here,
    // once a block, instead of at every sample.
    carrier.resonance1.snapState();
    carrier.resonance2.snapState();
    return true;
}

void EPVoice::renderNextBlock(juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    if (!beginBlock())
        return;

    float* samples = output.getWritePointer(0, startSample);
    for (int i = 0; i < numSamples; ++i)
    {
        const float wave = carrier.nextSample(modulator.nextSample(feedback) * depth * depthScale);

        // The return value is ignored in favour of lastValue, which lacks the peak. The exponent
        // then bends only the shape of the envelope: a level of 0.5 with an exponent of 2 gives
        // 0.25, whatever the peak.
        carrier.envelope.nextSample(carrier.sustain);
        const float level = carrier.envelope.lastValue;
        // Indexed by the position in the whole buffer, not by i, because the synthesiser splits a
        // block at its MIDI events and calls this once for each piece.
        envelopeLevels[envelopePlaceOf(static_cast<size_t>(startSample + i))] = level;
        const float shaped = std::pow(level, envelopeExponent) * carrier.envelope.peak * wave;
        const float tone = saturate(shaped, carrierSaturation) * model.toneLevel;

        const float bell = partial.envelope.nextSample(partial.sustain) * partial.nextSample(0.0f);

        samples[i] += pickup.processSample(bell * partialGain + tone * toneGain) * keyGain;
    }
}

float EPVoice::getEnvelopeLevel(int sampleIndex) const
{
    return envelopeLevels[envelopePlaceOf(static_cast<size_t>(sampleIndex))];
}

} // namespace velvane
