/*
 * Runs a mono block in place through four filters in series, two of which follow gliding gains.
 * process() sets the ramps' targets first, because both ways on need them: resting skips the ramps
 * along, and otherwise each sample steps them and redesigns a shelf whose gain has moved.
 */
#include "effects/ToneControl.h"

#include "dsp/BiquadDesign.h"
#include "dsp/Confine.h"
#include "dsp/FastMath.h"

#include <utility>

namespace velvane
{
namespace
{

constexpr double bassHz = 150.0;
constexpr double trebleHz = 1300.0;
constexpr double presenceHz = 1300.0;
constexpr float presenceDb = 6.0f;
constexpr double highCutHz = 12000.0;
constexpr double q = 0.5;

} // namespace

// The exchange stores the new gain and hands back the old one to compare, so a held gain costs no
// new design. designedGain starts at 0, which no positive gain equals, so the first sample
// processed after prepare() designs the filter.
bool ToneControl::Shelf::advance()
{
    const float gain = gainRamp.next();
    return std::exchange(designedGain, gain) != gain;
}

void ToneControl::prepare(double newSampleRate)
{
    // Ramps, filters and designedGain are cleared together, since a shelf's coefficients hold for
    // one sample rate only.
    bass = treble = {};
    presencePeak = highCut = {};
    sampleRate = newSampleRate;
    justPrepared = true;
    presencePeak.setCoefficients(designPeak(sampleRate, presenceHz, q, dbToGain(presenceDb)));
    highCut.setCoefficients(designLowPass(sampleRate, highCutHz));
}

void ToneControl::process(std::span<float> samples, const Settings& settings)
{
    const bool silent = confinedIsSilent(samples, busLimit);

    const int length = static_cast<int>(samples.size());
    bass.gainRamp.setTarget(settings.bassGain, length);
    treble.gainRamp.setTarget(settings.trebleGain, length);
    // finish() has to follow setTarget(), so that it ends the glide at this block's gains.
    if (std::exchange(justPrepared, false))
        for (auto* shelf : {&bass, &treble})
            shelf->gainRamp.finish();

    // A shelf that is resting is designed again at its first sample back, for the gain it has reached.
    if (rest.mayRest(samples.size(), silent, [this] { return holdsNothing(); }))
    {
        bass.gainRamp.skip(samples.size());
        treble.gainRamp.skip(samples.size());
        return;
    }

    for (float& sample : samples)
    {
        if (bass.advance())
            bass.filter.setCoefficients(designLowShelf(sampleRate, bassHz, q, bass.designedGain));
        if (treble.advance())
            treble.filter.setCoefficients(designHighShelf(sampleRate, trebleHz, q, treble.designedGain));

        const float shelved = treble.filter.processSample(bass.filter.processSample(sample));
        sample = highCut.processSample(presencePeak.processSample(shelved));
    }
}

bool ToneControl::holdsNothing() const
{
    return std::ranges::all_of(std::array{&bass.filter, &treble.filter, &presencePeak, &highCut},
                               [](const BiquadFilter* filter) { return filter->holdsNothing(); });
}

} // namespace velvane
