#pragma once

// Plays one packed sample at the pitch of a key, decoding it as it goes.

#include "dsp/LinearRamp.h"
#include "voice/SampleZoneMap.h"

namespace velvane
{

class SampleVoice
{
public:
    /** Falls silent at once. */
    void prepare(float newOutputRate);

    /** Keeps the reference. The delay is in output samples; a pan of 0.5 leaves both sides whole. */
    void start(const InstrumentSample& newSample, int newNote, int delay, float gain, float pan,
               float tuning);

    /** Fades out once that many more samples have sounded. A fade that has begun goes on as it is. */
    void release(int sampleOffset);

    /** Adds to the first channel, and to the second when there is one. */
    void render(float* const* channels, int numChannels, int numSamples);

    bool isActive() const { return sample != nullptr; }
    bool isPlaying(int key) const { return isActive() && note == key; }

private:
    StereoFrame nextFrame();
    float nextFadeLevel();
    void jumpToLoopStart();

    static constexpr int noRelease = -1;

    float outputRate = 44100.0f;
    const InstrumentSample* sample = nullptr; // null when idle
    int note = 0;
    int startDelay = 0;
    StereoFrame gains{};

    LinearRamp fade;
    int releaseCountdown = noRelease;
    bool releasing = false;

    PackedSampleDecoder decoder;
    float rate = 1.0f;     // frames for each output sample
    double position = 0.0; // in frames
    int64_t decodedCount = 0;
    StereoFrame older{}, newer{}; // the last two frames decoded
};

} // namespace velvane
