#include "effects/reverb/ReverbEqSection.h"

#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"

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
    gainRamp.setTarget(dbToGain4(settings.gainDb)[0]);
}

void ReverbEqSection::clear()
{
    filter.reset();
    designIsStale = designIsStale || isGliding();
    for (auto* ramp : {&frequencyRamp, &qRamp, &gainRamp, &bypassRamp})
        ramp->reset(ramp->target);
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
    bypassRamp.reset(bypassed ? gainRamp.target : 1.0f);
    bypassRamp.setTarget(1.0f);
    designIsStale = true;
}

Biquad4Coefficients ReverbEqSection::nextDesign()
{
    const Float4 frequency = frequencyRamp.next();
    if (bypassed)
        return designPeak(sampleRate, frequency, qRamp.next(), bypassRamp.next());

    switch (type)
    {
    case ReverbEqType::highPass:
        return designHighPass(sampleRate, frequency);
    case ReverbEqType::lowShelf:
        return designLowShelf(sampleRate, frequency, qRamp.next(), gainRamp.next());
    case ReverbEqType::peak:
        return designPeak(sampleRate, frequency, qRamp.next(), gainRamp.next());
    case ReverbEqType::highShelf:
        return designHighShelf(sampleRate, frequency, qRamp.next(), gainRamp.next());
    case ReverbEqType::lowPass:
        return designLowPass(sampleRate, frequency);
    }
    return filter.coefficients;
}

} // namespace velvane
