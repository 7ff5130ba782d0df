#pragma once

// The stereo echo, which adds to the dry signal. The left input comes back on the left after one echo
// time and then after every two; the right input comes back on the right in between. Each round passes a
// filter. Call process() for every block: bypassing empties the lines, and the first block after prepare()
// starts at its settings.
//
// With the low pass, and both feedback and resonance near their tops, the loop sings on by itself as a
// tape echo does; the filter's saturation holds its level. Otherwise it rests on silence (dsp/Silence.h)
// once its echoes have died away, and all its lines hold nothing but silence: a new echo time could
// reach back as far as they go.

#include "dsp/LinearRamp.h"
#include "dsp/Silence.h"
#include "effects/DelayRing.h"
#include "effects/LadderFilter.h"

#include <span>
#include <utility>

namespace velvane
{

class TempoDelay : public RestsOnSilence
{
public:
    static constexpr float slowestBpm = 60.0f;
    static constexpr float fastestBpm = 240.0f;

    /** The echo time in beats for each step of the sync control; the first step is free time. */
    static constexpr std::array delaySyncBeats{0.0f, 2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 0.33333f, 0.25f};

    struct Settings
    {
        bool bypassed = false;
        float bpm = 120.0f;
        float sync = 0.0f; // 0..1
        float timeSeconds = 0.2f;
        float level = 0.5f;
        float feedback = 0.3f;
        bool lowPassMode = true;
        float cutoffHz = 900.0f;
        float resonance = 0.1f;
        float width = 0.5f; // below 0 the sides are swapped

        /** The echo time in seconds. */
        float syncedTime() const;
    };

    void prepare(float newSampleRate);
    void process(std::span<float> left, std::span<float> right, const Settings& newSettings);

private:
    /** The ramps that glide across one block, each with its setting. */
    std::array<std::pair<LinearRamp*, float>, 5> blockRamps();

    /** Empties the lines and takes the settings without a glide. */
    void standBy();

    void clear();
    void addEchoes(float& left, float& right);
    bool holdsNothing() const;

    float sampleRate = 44100.0f;
    Settings settings;
    DelayRing preDelayLeft, loopLeft, loopRight;
    LadderFilter tapFilter, loopFilterLeft, loopFilterRight;
    LadderFilter::Tuning tuning;
    LinearRamp timeRamp, levelRamp, feedbackRamp, cutoffRamp, resonanceRamp, widthRamp;
    int silentLoopSamples = 0; // written to the loops in a row, while the input was silent
    bool justPrepared = false;
};

} // namespace velvane
