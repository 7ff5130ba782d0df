/*
 * Divides each sample into 16 bands with two passes of the same kind of four-band network. The
 * first pass carries the sample in all lanes; its four outputs become the lanes of the second,
 * which so splits four wide bands at once. Designing a filter clears its state, so prepare() also
 * starts the splitter from silence.
 */
#include "effects/drive/BandSplitter.h"

#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

// The upper edge of each band in Hz; the last band has none.
constexpr std::array<float, numDriveBands> crossoverFrequencies{
    63.2444f, 222.978f, 489.2f,   861.911f, 1341.11f, 1926.8f,  2618.98f, 3417.64f,
    4322.8f,  5334.44f, 6452.58f, 7677.2f,  9008.31f, 10445.9f, 11990.0f};

} // namespace

BandGroups groupBands(const std::array<float, numDriveBands>& byBand)
{
    BandGroups groups;
    for (size_t j = 0; j < groups.size(); ++j)
        groups[j] = {byBand[j], byBand[4 + j], byBand[8 + j], byBand[12 + j]};
    return groups;
}

void CrossoverSection::design(Float4 sampleRate, Float4 frequencyHz)
{
    const Float4 k = fastTan4(pi * limitDesignFrequency(sampleRate, frequencyHz) / sampleRate);
    // A Butterworth section has a Q of 1 / sqrt(2), so k / Q is sqrt(2) * k.
    const Float4 kOverQ = std::numbers::sqrt2_v<float> * k;

    highPassGain = 1.0f / (1.0f + kOverQ + k * k);
    lowPassGain = k * k * highPassGain;
    // In terms of the textbook feedback coefficients these are 1 + a1 + a2 and 1 - a2. At 10 Hz in
    // 384 kHz the stiffness is about 2.7e-8, finer than the steps between floats just below 2.
    stiffness = 4.0f * lowPassGain;
    damping = 2.0f * kOverQ * highPassGain;
    w = step = Float4();
}

void CrossoverFilter::design(Float4 sampleRate, Float4 frequencyHz)
{
    first.design(sampleRate, frequencyHz);
    second = first;
}

void CrossoverNetwork::design(Float4 sampleRate, Float4 aHz, Float4 bHz, Float4 cHz)
{
    for (auto* filter : {&lowPassA, &highPassA})
        filter->design(sampleRate, aHz);
    for (auto* filter : {&lowPassB, &highPassB, &band0AllPassB})
        filter->design(sampleRate, bHz);
    for (auto* filter : {&lowPassC, &highPassC, &band0AllPassC, &band1AllPassC})
        filter->design(sampleRate, cHz);
}

std::array<Float4, 4> CrossoverNetwork::process(Float4 x)
{
    const Float4 belowA = lowPassA.processLowPass(x);
    const Float4 aboveA = highPassA.processHighPass(x);
    const Float4 aboveB = highPassB.processHighPass(aboveA);

    // The all-passes give the lower bands the phase turns of the crossovers that they do not pass.
    return {band0AllPassC.processAllPass(band0AllPassB.processAllPass(belowA)),
            band1AllPassC.processAllPass(lowPassB.processLowPass(aboveA)), lowPassC.processLowPass(aboveB),
            highPassC.processHighPass(aboveB)};
}

bool CrossoverNetwork::holdsNothing() const
{
    return std::ranges::all_of(filtersOf(*this), &CrossoverFilter::holdsNothing);
}

void BandSplitter::prepare(Float4 sampleRate)
{
    // wideHz holds the upper edges of bands 3, 7, 11 and 15. The first three, 861.911, 3417.64 and
    // 7677.2 Hz, part the wide bands; the last is 0, as band 15 has no edge, and is not used.
    const auto [aHz, bHz, cHz, wideHz] = groupBands(crossoverFrequencies);
    level1.design(sampleRate, wideHz[0], wideHz[1], wideHz[2]);
    level2.design(sampleRate, aHz, bHz, cHz);
}

BandGroups BandSplitter::process(float x)
{
    const auto wide = level1.process(x);
    // Lane k takes wide band k, so band 6 comes out in group 2, lane 1.
    return level2.process(firstLanes(wide[0], wide[1], wide[2], wide[3]));
}

} // namespace velvane
