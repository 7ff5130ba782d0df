#pragma once

// The preamp's valve: splits the signal into 16 bands, bends each by its own curve, filters off that
// band's upper harmonics and adds them up again. Notes in different bands do not intermodulate, so a
// driven chord stays clear. New settings glide across the block that brings them, and the first block
// after prepare() starts at its settings. It rests on silence (dsp/Silence.h) once its filters have died
// away.

#include "dsp/Biquad.h"
#include "dsp/LinearRamp.h"
#include "dsp/Silence.h"
#include "effects/drive/DriveCurves.h"

namespace velvane
{

class DriveStage : public RestsOnSilence
{
public:
    /** In dB, for the low, low-mid, mid and high regions. */
    using Regions = std::array<float, 4>;

    struct Settings
    {
        float drive; // 0..1
        Regions regionDrive;
    };

    DriveStage();

    void prepare(float sampleRate);
    void process(std::span<float> samples, const Settings& settings);

private:
    void setTargets(const Settings& settings, int length);
    bool holdsNothing() const;
    void skipSamples(size_t count);
    template <typename Function>
    void forEachRamp(Function function);
    void advanceRegions();
    void updateBandGains();
    float processSample(float x);

    const DriveCurves& curves = DriveCurves::shared();
    BandSplitter splitter;
    std::array<Biquad4Filter, numBandGroups> bandLowPass;
    CrossoverSection dcBlocker;

    LinearRamp inputGainRamp, outputGainRamp;
    std::array<LinearRamp, std::tuple_size_v<Regions>> regionDriveRamps;
    bool justPrepared = false;

    // The bands' gains, and the values that they were worked out for.
    BandGroups bandInputGains, bandOutputGains;
    Regions appliedRegionDrive{};
};

} // namespace velvane
