/*
 * Distorts a mono block in 16 bands: each band is raised by its gain, bent by its curve,
 * low-passed and scaled again before all are summed. process() aims the ramps and then either
 * rests or works through the samples. For each sample advanceRegions() comes first, because it
 * brings up to date the band gains that processSample() uses.
 */
#include "effects/drive/DriveStage.h"

#include "dsp/BiquadDesign.h"
#include "dsp/Confine.h"
#include "dsp/FastMath.h"

#include <utility>

namespace velvane
{
namespace
{

// clang-format off
constexpr std::array<std::array<float, numDriveBands>, 4> driveRegionWeights{{
    {1, 0.7f, 0.1f, 0,    0,     0,    0,     0,    0,     0,     0,    0,     0,     0,    0,    0},
    {0, 0,    0,    0.1f, 1,     0.3f, 0.02f, 0,    0,     0,     0,    0,     0,     0,    0,    0},
    {0, 0,    0,    0,    0.01f, 0.9f, 1,     0.7f, 0.5f,  0.3f,  0.1f, 0.05f, 0.01f, 0,    0,    0},
    {0, 0,    0,    0,    0,     0,    0,     0,    0.01f, 0.05f, 0.1f, 0.4f,  0.6f,  0.8f, 0.9f, 0.8f},
}};
// clang-format on

constexpr std::array<float, numDriveBands> driveBandLowPassFrequencies{
    180.0f,   544.0f,  1200.0f,  2000.0f,  2300.0f, 2700.0f,   4000.8f,  5000.98f,
    5600.64f, 6200.8f, 7000.44f, 8000.58f, 9000.2f, 12000.31f, 14000.9f, 18000.0f};

// From Drive 0 to Drive 1 the input rises and the output falls.
constexpr float cleanGainDb = -8.0f;
// Drive 0.5 puts -8 + 16.5 = 8.5 dB before the curves and -8 - 10 = -18 dB behind them.
constexpr float inputRiseDb = 33.0f;
constexpr float outputFallDb = 20.0f;

// The long straight starts of the lowest bands' curves are shallow, and these two make up for it.
constexpr float bassLiftDb = 9.0f;
constexpr float lowBandGain = 1.2f;
constexpr size_t numLowBands = 2;

// The share of a band's region drive that its output gain gives back: 10 dB more into the curve
// takes 4 dB off behind it.
constexpr float regionDriveTakenBack = 0.4f;
constexpr float regionDriveLimitDb = 120.0f; // for a damaged piano: the gains stay finite
constexpr float dcBlockerHz = 10.0f;

} // namespace

DriveStage::DriveStage()
{
    // advanceRegions() works the gains out only on a change, so regions that begin at the value
    // already in appliedRegionDrive would leave them unset.
    updateBandGains();
}

void DriveStage::prepare(float sampleRate)
{
    splitter.prepare(sampleRate);
    dcBlocker.design(sampleRate, dcBlockerHz);

    const auto frequenciesHz = groupBands(driveBandLowPassFrequencies);
    for (size_t group = 0; group < numBandGroups; ++group)
    {
        // Band 0 ends near 63 Hz and is low-passed at 180 Hz, which leaves room for its lowest
        // harmonics and holds back the higher ones that its curve adds.
        bandLowPass[group].setCoefficients(designLowPass(Float4(sampleRate), frequenciesHz[group]));
        bandLowPass[group].reset();
    }
    justPrepared = true;
}

void DriveStage::process(std::span<float> samples, const Settings& settings)
{
    const bool silent = confinedIsSilent(samples, busLimit);
    // The targets are set before resting is considered, so that skipped ramps also run towards the
    // new settings.
    setTargets(settings, static_cast<int>(samples.size()));

    if (rest.mayRest(samples.size(), silent, [this] { return holdsNothing(); }))
    {
        skipSamples(samples.size());
        return;
    }

    for (float& sample : samples)
    {
        advanceRegions();
        sample = processSample(sample);
    }
}

void DriveStage::setTargets(const Settings& settings, int length)
{
    inputGainRamp.setTarget(dbToGain(cleanGainDb + inputRiseDb * settings.drive), length);
    outputGainRamp.setTarget(dbToGain(cleanGainDb - outputFallDb * settings.drive), length);
    for (size_t region = 0; region < regionDriveRamps.size(); ++region)
        regionDriveRamps[region].setTarget(
            std::clamp(settings.regionDrive[region], -regionDriveLimitDb, regionDriveLimitDb), length);

    // prepare() does not know the settings, so the jump to them waits for the first block and
    // comes after every target is set.
    if (std::exchange(justPrepared, false))
        forEachRamp([](LinearRamp& ramp) { ramp.finish(); });
}

// The curves keep no state and give 0 for 0, so only the filters have to be asked.
bool DriveStage::holdsNothing() const
{
    return splitter.holdsNothing() && dcBlocker.holdsNothing() &&
           std::ranges::all_of(bandLowPass,
                               [](const Biquad4Filter& filter) { return filter.holdsNothing(); });
}

void DriveStage::skipSamples(size_t count)
{
    // The bands' gains are worked out again at the first sample back, from wherever the regions have got to.
    forEachRamp([count](LinearRamp& ramp) { ramp.skip(count); });
}

template <typename Function>
void DriveStage::forEachRamp(Function function)
{
    function(inputGainRamp);
    function(outputGainRamp);
    std::ranges::for_each(regionDriveRamps, function);
}

void DriveStage::advanceRegions()
{
    Regions regionDrive;
    std::ranges::transform(regionDriveRamps, regionDrive.begin(), &LinearRamp::next);
    // The exchange stores the new drives before updateBandGains() reads them. While a region
    // glides the gains are worked out again at each sample, and while all stand still not at all.
    if (std::exchange(appliedRegionDrive, regionDrive) != regionDrive)
        updateBandGains();
}

// The trim is taken off before the curve and put back behind it. Band 5 weighs region 1 by 0.3 and
// region 2 by 0.9: with region 1 at 10 dB, the others at 0 and a trim of 2 dB, it gets 3 - 2 = 1
// dB in and 2 - 0.4 * 3 = 0.8 dB out.
void DriveStage::updateBandGains()
{
    BandGroups driveDb;
    for (size_t region = 0; region < driveRegionWeights.size(); ++region)
    {
        const auto weights = groupBands(driveRegionWeights[region]);
        for (size_t group = 0; group < numBandGroups; ++group)
            driveDb[group] += weights[group] * appliedRegionDrive[region];
    }

    // The bass lift follows the lowest region's weights: 9, 6.3 and 0.9 dB for bands 0, 1 and 2,
    // and nothing above.
    const auto lowRegionWeights = groupBands(driveRegionWeights[0]);
    for (size_t group = 0; group < numBandGroups; ++group)
    {
        const Float4 trimDb = curves.bandTrims[group];
        const Float4 levelDb = lowRegionWeights[group] * bassLiftDb;
        bandInputGains[group] = dbToGain4(driveDb[group] - trimDb);
        bandOutputGains[group] = dbToGain4(trimDb + levelDb - regionDriveTakenBack * driveDb[group]);
    }

    // Bands 0 to 3 sit in lane 0 of the groups with the same numbers, so a band can index the
    // groups here as long as numLowBands is at most 4.
    for (size_t band = 0; band < numLowBands; ++band)
        bandOutputGains[band] *= Float4(lowBandGain, 1.0f, 1.0f, 1.0f);
}

// Steps the input and output ramps once, so it has to run exactly once per sample to keep them in
// time with the region ramps.
float DriveStage::processSample(float x)
{
    const Float4 inputGain = inputGainRamp.next();
    const auto bands = splitter.process(x);

    Float4 sum;
    for (size_t group = 0; group < numBandGroups; ++group)
    {
        const Float4 shaped = curves.shape(group, inputGain * bandInputGains[group] * bands[group]);
        sum += bandOutputGains[group] * bandLowPass[group].processSample(shaped);
    }

    const Float4 y = dcBlocker.highPass(sumLanes(sum) * outputGainRamp.next());
    // Keeps y only above the threshold, so that a fading tail ends in 0 instead of ever smaller
    // values.
    return where(abs(y) > BiquadFilter::snapThreshold, y)[0];
}

} // namespace velvane
