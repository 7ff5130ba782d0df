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

    fade.reset(1.0f);
    releaseCountdown = noRelease;
    releasing = false;

    const double ratio = sample->fundamental > 0.0f
                             ? static_cast<float>(equalTemperedHz(note)) / double{sample->fundamental}
                             : 1.0;
    rate = static_cast<float>(std::min(fastestRate, ratio * tuning * sample->sampleRate / outputRate));

    decoder = sample->startState;
    position = 0.0;
    decodedCount = 0;
    older = newer = {};
}

void SampleVoice::release(int sampleOffset)
{
    if (!releasing)
        releaseCountdown = sampleOffset;
}

// These two are inline so that a plug-in's build, too, folds them into the loop below.
inline float SampleVoice::nextFadeLevel()
{
    if (releaseCountdown != noRelease && releaseCountdown-- == 0)
    {
        releasing = true;
        fade.setTarget(0.0f, static_cast<int>(outputRate * releaseSeconds));
    }
    return fade.next();
}

inline StereoFrame SampleVoice::nextFrame()
{
    position += rate;
    const auto whole = static_cast<int64_t>(position);
    for (; decodedCount <= whole; ++decodedCount)
        older = std::exchange(newer, decoder.decodeFrame());

    const auto fraction = static_cast<float>(position - static_cast<double>(whole));
    return {(1.0f - fraction) * older[0] + fraction * newer[0],
            (1.0f - fraction) * older[1] + fraction * newer[1]};
}

void SampleVoice::render(float* const* channels, int numChannels, int numSamples)
{
    if (!isActive())
        return;

    const int waited = std::min(startDelay, numSamples);
    startDelay -= waited;
    const auto end = static_cast<double>(sample->loop ? sample->loopEnd : sample->frameCount - 1);

    for (int i = waited; i < numSamples && isActive(); ++i)
    {
        const auto frame = nextFrame();
        const float level = nextFadeLevel();
        channels[0][i] += level * gains[0] * frame[0];
        if (numChannels > 1)
            channels[1][i] += level * gains[1] * frame[1];

        if (level < silentFadeLevel || (position >= end && !sample->loop))
            sample = nullptr;
        else if (position >= end)
            jumpToLoopStart();
    }
}

void SampleVoice::jumpToLoopStart()
{
    // One step may overshoot a short loop several times over.
    const auto overshoot = std::fmod(position - static_cast<double>(sample->loopEnd),
                                     static_cast<double>(sample->loopEnd - sample->loopStart));
    position = static_cast<double>(sample->loopStart) + overshoot;
    decodedCount = static_cast<int64_t>(position);
    decoder = sample->loopStartState;
}

} // namespace velvane
