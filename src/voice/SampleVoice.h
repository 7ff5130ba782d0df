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
    static constexpr int noRelease = -1;

    /** Where the sample is read. Frames are decoded some at a time into a ring, which keeps the decoder's
        state in registers while it works, and an output sample lies between two frames of the ring. */
    struct Reading
    {
        static constexpr size_t framesAtATime = 32;

        PackedSampleDecoder decoder;
        double position = 0.0; // in frames
        int64_t numDecoded = 0;
        std::array<StereoFrame, 2 * framesAtATime> ring{}; // the frame before the first is silence

        template <size_t numChannels>
        std::array<float, numChannels> next(double rate);

        /** How many more steps surely stay short of the end. */
        int stepsBefore(double end, double rate) const;

        /** The frames already decoded lead into the loop. */
        void jumpToLoopStart(const InstrumentSample& sample);

        StereoFrame& frame(int64_t index) { return ring[static_cast<size_t>(index) % ring.size()]; }
        void decodeMore();
    };

    /** Also at a release. */
    struct Fade
    {
        LinearRamp ramp;
        int releaseCountdown = noRelease;
        bool releasing = false;

        float next(float outputRate);

        /** How many of the next samples keep the present level, the target of a ramp that stands still. */
        int steadyFor(int numSamples) const;
        void skip(int numSamples);
    };

    template <size_t numOutputs>
    void renderInto(std::array<float*, numOutputs> outputs, int first, int numSamples);

    float outputRate = 44100.0f;
    const InstrumentSample* sample = nullptr; // null when idle
    int note = 0;
    int startDelay = 0;
    StereoFrame gains{};
    float rate = 1.0f; // frames for each output sample

    Fade fade;
    Reading reading;
};

} // namespace velvane
