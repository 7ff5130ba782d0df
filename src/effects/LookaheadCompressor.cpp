#include "effects/LookaheadCompressor.h"

#include "dsp/Confine.h"
#include "dsp/FastMath.h"

#include <cmath>
#include <numbers>

namespace velvane
{

void LookaheadCompressor::prepare(float sampleRate, const Settings& settings)
{
    const double wholeRate = std::trunc(sampleRate);
    const auto coefficientFor = [wholeRate](float seconds)
    { return static_cast<float>(1.0 - std::exp(-1.0 / (wholeRate * seconds))); };

    lookaheadSamples = static_cast<int>(std::lround(wholeRate * settings.lookaheadSeconds));
    lookahead.setLongestDelay(lookaheadSamples);

    thresholdDb = settings.thresholdDb;
    thresholdGain = dbToGain(thresholdDb);
    slope = 1.0f / settings.ratio - 1.0f;
    makeupDb = thresholdDb * 0.5f * slope;
    attackCoef = coefficientFor(settings.attackSeconds);
    releaseCoef = coefficientFor(settings.releaseSeconds);
    envelope = 0.0f;
}

void LookaheadCompressor::process(std::span<float> samples)
{
    const bool silent = confinedIsSilent(samples, busLimit);

    if (rest.mayRest(samples.size(), silent, [this] { return holdsNothing(); }))
        return;

    for (float& sample : samples)
    {
        const float level = std::abs(sample);
        const float reductionDb = level > thresholdGain ? (gainToDb(level) - thresholdDb) * slope : 0.0f;
        const float squared = reductionDb * reductionDb;
        const float coef = squared > envelope ? attackCoef : releaseCoef;
        envelope = (1.0f - coef) * envelope + coef * squared;

        lookahead.write(sample);
        const double gainDb = static_cast<double>(makeupDb) - std::sqrt(static_cast<double>(envelope));
        // exp rather than pow: it takes half as long, and the two differ by far less than a float can tell.
        sample = lookahead.read(lookaheadSamples) *
                 static_cast<float>(std::exp(gainDb * (std::numbers::ln10 / 20.0)));
    }
}

bool LookaheadCompressor::holdsNothing() const
{
    // The envelope is in dB squared: at silence it changes the gain by a part in 10^11.
    return isSilent(envelope) && rest.heardOnlySilenceFor(static_cast<size_t>(lookaheadSamples));
}

} // namespace velvane
