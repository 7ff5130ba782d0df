#pragma once

// Splits one channel into 16 bands with fourth-order Linkwitz-Riley crossovers: first into four wide
// bands, then each of those, in a lane of its own, into four. Call prepare(), then process() each sample.

#include "dsp/Float4.h"
#include "dsp/Silence.h"

namespace velvane
{

inline constexpr size_t numDriveBands = 16;
inline constexpr size_t numBandGroups = 4;

/** A value for each band: lane k of group j is band 4k + j. */
using BandGroups = std::array<Float4, numBandGroups>;

/** Regroups values that are listed from the lowest band to the highest. */
BandGroups groupBands(const std::array<float, numDriveBands>& byBand);

/** A second-order Butterworth section in direct form II. Call one of its three responses each sample.

    Its state is the last intermediate value and that value's last step, not the last two values. The
    response is the same, but the textbook coefficients crowd against 2 and -1 at low frequencies, where
    floats make the filter hiss and, at 10 Hz in 384 kHz, run away.
*/
class CrossoverSection
{
public:
    /** Also clears the state. */
    void design(Float4 sampleRate, Float4 frequencyHz);

    Float4 lowPass(Float4 x)
    {
        const Float4 before = w;
        return lowPassGain * (advance(x) + 4.0f * before);
    }

    Float4 highPass(Float4 x) { return highPassGain * advance(x); }

    /** At the smallest floats the state can stand still rather than fall to 0, but below silence. */
    bool holdsNothing() const { return isSilent(w) && isSilent(step); }

    Float4 allPass(Float4 x)
    {
        const Float4 before = step;
        advance(x);
        return x - damping * (step + before);
    }

private:
    /** Gives the second difference of w. */
    Float4 advance(Float4 x)
    {
        const Float4 change = x - (stiffness * w + damping * step);
        step += change;
        w += step;
        return change;
    }

    Float4 stiffness, damping, lowPassGain, highPassGain;
    Float4 w, step;
};

/** Two equal sections in series. Call one of its three responses each sample. */
class CrossoverFilter
{
public:
    void design(Float4 sampleRate, Float4 frequencyHz);

    Float4 processLowPass(Float4 x) { return second.lowPass(first.lowPass(x)); }
    Float4 processHighPass(Float4 x) { return second.highPass(first.highPass(x)); }

    /** The sum of the other two, which works out to a single section. */
    Float4 processAllPass(Float4 x) { return first.allPass(x); }

    bool holdsNothing() const { return first.holdsNothing() && second.holdsNothing(); }

private:
    CrossoverSection first, second;
};

/** Four bands that add up to an all-pass. Each lane has its own frequencies a < b < c. */
class CrossoverNetwork
{
public:
    void design(Float4 sampleRate, Float4 aHz, Float4 bHz, Float4 cHz);
    std::array<Float4, 4> process(Float4 x);
    bool holdsNothing() const;

private:
    template <typename Network>
    static auto filtersOf(Network& network)
    {
        return std::array{&network.lowPassA,      &network.highPassA,     &network.lowPassB,
                          &network.highPassB,     &network.lowPassC,      &network.highPassC,
                          &network.band0AllPassB, &network.band0AllPassC, &network.band1AllPassC};
    }

    CrossoverFilter lowPassA, highPassA, lowPassB, highPassB, lowPassC, highPassC;
    CrossoverFilter band0AllPassB, band0AllPassC, band1AllPassC;
};

class BandSplitter
{
public:
    void prepare(Float4 sampleRate);
    BandGroups process(float x);
    bool holdsNothing() const { return level1.holdsNothing() && level2.holdsNothing(); }

private:
    CrossoverNetwork level1, level2;
};

} // namespace velvane
