/*
 * Runs one filter and designs it again in each frame where a setting glides or a change has marked
 * the design as stale. update() takes over the type, the bypass and the targets; nextValues()
 * steps the ramps and design() turns their values into coefficients. A bypass is a peak filter
 * whose gain fades to 1, where it is flat.
 */
#include "effects/reverb/ReverbEqSection.h"

#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"

#include <optional>

namespace velvane
{

ReverbEqSection::ReverbEqSection()
{
    const ReverbEqSettings initial;
    frequencyRamp.reset(initial.frequency);
    qRamp.reset(initial.q);
    gainRamp.reset(1.0f);
    bypassRamp.reset(1.0f);
}

void ReverbEqSection::setSampleRate(float newRate)
{
    sampleRate = newRate;
    designIsStale = true;
}

void ReverbEqSection::update(const ReverbEqSettings& settings)
{
    if (settings.type != type)
        setType(settings.type);
    if (settings.bypassed != bypassed)
        setBypass(settings.bypassed);

    frequencyRamp.setTarget(settings.frequency);
    qRamp.setTarget(settings.q);
    // Asked every block, and the gain hardly ever changes.
    if (std::exchange(targetGainDb, settings.gainDb) != settings.gainDb)
        gainRamp.setTarget(dbToGain4(settings.gainDb)[0]);
}

void ReverbEqSection::clear()
{
    filter.reset();
    endGlides();
}

void ReverbEqSection::endGlides()
{
    // Asked before the ramps finish, or the filter would keep coefficients from the middle of a
    // glide.
    designIsStale = designIsStale || isGliding();
    for (auto* ramp : {&frequencyRamp, &qRamp, &gainRamp, &bypassRamp})
        ramp->finish();
}

void ReverbEqSection::setType(ReverbEqType newType)
{
    type = newType;
    redesign();
    designIsStale = true;
}

void ReverbEqSection::setBypass(bool shouldBypass)
{
    bypassed = shouldBypass;
    // update() has not yet passed on a new gain at this point, so the fade into bypass starts from
    // the previous target.
    bypassRamp.reset(bypassed ? gainRamp.target : 1.0f);
    bypassRamp.setTarget(1.0f);
    designIsStale = true;
}

void ReverbEqSection::skip(size_t frames)
{
    std::optional<Values> last;
    // Only the last design counts, so the others are not worked out. Once nothing moves, the
    // remaining frames change nothing and the loop ends early.
    for (; frames > 0 && needsDesign(); --frames)
        last = nextValues();
    if (last)
        filter.setCoefficients(design(*last));
}

// A pass filter leaves the q and gain ramps where they stand, and a bypass leaves the gain ramp,
// so a later shelf or peak goes on from there.
ReverbEqSection::Values ReverbEqSection::nextValues()
{
    Values values{.frequency = frequencyRamp.next(), .q = qRamp.target, .gain = gainRamp.target};
    if (bypassed)
    {
        values.q = qRamp.next();
        values.gain = bypassRamp.next();
    }
    else if (type == ReverbEqType::lowShelf || type == ReverbEqType::peak || type == ReverbEqType::highShelf)
    {
        values.q = qRamp.next();
        values.gain = gainRamp.next();
    }
    return values;
}

Biquad4Coefficients ReverbEqSection::design(const Values& values) const
{
    if (bypassed)
        return designPeak(sampleRate, values.frequency, values.q, values.gain);

    switch (type)
    {
    case ReverbEqType::highPass:
        return designHighPass(sampleRate, values.frequency);
    case ReverbEqType::lowShelf:
        return designLowShelf(sampleRate, values.frequency, values.q, values.gain);
    case ReverbEqType::peak:
        return designPeak(sampleRate, values.frequency, values.q, values.gain);
    case ReverbEqType::highShelf:
        return designHighShelf(sampleRate, values.frequency, values.q, values.gain);
    case ReverbEqType::lowPass:
        return designLowPass(sampleRate, values.frequency);
    }
    return filter.coefficients;
}

} // namespace velvane
