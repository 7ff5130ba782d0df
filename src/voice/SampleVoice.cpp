#include "voice/SampleVoice.h"

namespace velvane
{
namespace
{

constexpr double releaseSeconds = 0.04;
constexpr float silentFadeLevel = 1e-5f;

// Every frame on the way is decoded, so this bounds the work for one output sample. Six octaves up, nothing
// of a recording is left to hear.
constexpr double fastestRate = 64.0;

} // namespace

void SampleVoice::prepare(float newOutputRate)
{
    outputRate = newOutputRate;
    sample = nullptr;
}

void SampleVoice::start(const InstrumentSample& newSample, int newNote, int delay, float gain, float pan,
                        float tuning)
{
    sample = &newSample;
    note = newNote;
    startDelay = delay;
    gains = {gain * std::min(2.0f - 2.0f * pan, 1.0f), gain * std::min(2.0f * pan, 1.0f)};

    fade = {};
    fade.ramp.reset(1.0f);

    const double ratio = sample->fundamental > 0.0f
                             ? static_cast<float>(equalTemperedHz(note)) / double{sample->fundamental}
                             : 1.0;
    rate = static_cast<float>(std::min(fastestRate, ratio * tuning * sample->sampleRate / outputRate));
    reading = {.decoder = sample->startState};
}

void SampleVoice::release(int sampleOffset)
{
    if (!fade.releasing)
        fade.releaseCountdown = sampleOffset;
}

// These two are inline so that a plug-in's build, too, folds them into the loop below.
inline float SampleVoice::Fade::next(float outputRate)
{
    if (releaseCountdown != noRelease && releaseCountdown-- == 0)
    {
        releasing = true;
        ramp.setTarget(0.0f, static_cast<int>(outputRate * releaseSeconds));
    }
    return ramp.next();
}

inline int SampleVoice::Fade::steadyFor(int numSamples) const
{
    if (ramp.isMoving())
        return 0;
    return releaseCountdown == noRelease ? numSamples : std::min(numSamples, releaseCountdown);
}

inline void SampleVoice::Fade::skip(int numSamples)
{
    if (releaseCountdown != noRelease)
        releaseCountdown -= numSamples;
}

inline int SampleVoice::Reading::stepsBefore(double end, double rate) const
{
    // A step adds the rate, and in rounding less than the last digit of a position short of the end.
    const double longestStep = rate + (std::nextafter(end, end + 1.0) - end);
    const double steps = (end - position) / longestStep - 1.0;
    return steps > 0.0 ? static_cast<int>(std::min(steps, 65536.0)) : 0;
}

template <size_t numChannels>
inline std::array<float, numChannels> SampleVoice::Reading::next(double rate)
{
    position += rate;
    const auto whole = static_cast<int64_t>(position);
    while (numDecoded <= whole)
        decodeMore();

    const auto fraction = static_cast<float>(position - static_cast<double>(whole));
    const StereoFrame& older = frame(whole - 1);
    const StereoFrame& newer = frame(whole);
    std::array<float, numChannels> result;
    for (size_t channel = 0; channel < numChannels; ++channel)
        result[channel] = (1.0f - fraction) * older[channel] + fraction * newer[channel];
    return result;
}

void SampleVoice::Reading::decodeMore()
{
    const size_t start = static_cast<size_t>(numDecoded) % ring.size();
    const size_t untilTheEnd = std::min(framesAtATime, ring.size() - start);
    decoder.decodeFrames(std::span(ring).subspan(start, untilTheEnd));
    if (untilTheEnd < framesAtATime)
        decoder.decodeFrames(std::span(ring).first(framesAtATime - untilTheEnd));
    numDecoded += framesAtATime;
}

void SampleVoice::render(float* const* channels, int numChannels, int numSamples)
{
    if (!isActive())
        return;

    const int waited = std::min(startDelay, numSamples);
    startDelay -= waited;
    if (numChannels > 1)
        renderInto<2>({channels[0], channels[1]}, waited, numSamples);
    else
        renderInto<1>({channels[0]}, waited, numSamples);
}

template <size_t numOutputs>
void SampleVoice::renderInto(std::array<float*, numOutputs> outputs, int first, int numSamples)
{
    // In locals, which the compiler need not fear that a sample written out overwrites.
    Fade fading = fade;
    const StereoFrame gain = gains;
    const double step = rate;
    const auto end = static_cast<double>(sample->loop ? sample->loopEnd : sample->frameCount - 1);

    const auto add = [&](int i, float level)
    {
        const auto frame = reading.next<numOutputs>(step);
        for (size_t channel = 0; channel < numOutputs; ++channel)
            outputs[channel][i] += level * gain[channel] * frame[channel];
    };

    for (int i = first; i < numSamples; ++i)
    {
        // Most samples are of a stretch in which neither the level nor the end can come to anything.
        const int steady = std::min(fading.steadyFor(numSamples - i), reading.stepsBefore(end, step));
        fading.skip(steady);
        for (const int stretchEnd = i + steady; i < stretchEnd; ++i)
            add(i, fading.ramp.target);
        if (i == numSamples)
            break;

        const float level = fading.next(outputRate);
        add(i, level);
        if (level < silentFadeLevel || (reading.position >= end && !sample->loop))
        {
            sample = nullptr;
            break;
        }
        if (reading.position >= end)
            reading.jumpToLoopStart(*sample);
    }

    fade = fading;
}

void SampleVoice::Reading::jumpToLoopStart(const InstrumentSample& sample)
{
    const StereoFrame last = frame(static_cast<int64_t>(position));

    // One step may overshoot a short loop several times over.
    const auto overshoot = std::fmod(position - static_cast<double>(sample.loopEnd),
                                     static_cast<double>(sample.loopEnd - sample.loopStart));
    position = static_cast<double>(sample.loopStart) + overshoot;
    numDecoded = static_cast<int64_t>(position);
    decoder = sample.loopStartState;
    frame(numDecoded - 1) = last;
}

} // namespace velvane
