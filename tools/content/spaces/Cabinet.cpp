#include "content/spaces/Cabinet.h"

#include "content/spaces/ImpulseResponse.h"
#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

// JUCE resamples a response by linear interpolation, which does least harm to one that is oversampled.
constexpr int sampleRate = 96000;
constexpr int bytesPerSample = 3;

struct Ripple
{
    double fromHz, toHz, count, depthDb;
    double lowestQ, highestQ;
};

void addPeak(Response& response, double hz, double q, double db)
{
    applyFilter(response, designPeak(sampleRate, hz, q, dbToGain(static_cast<float>(db))));
}

/** Peaks and dips in turn, one somewhere in each equal part of the range. */
void addRipple(Response& response, const Ripple& ripple, juce::Random random)
{
    for (int i = 0; i < ripple.count; ++i)
    {
        const double position = (i + random.nextDouble()) / ripple.count;
        const double q = std::lerp(ripple.lowestQ, ripple.highestQ, random.nextDouble());
        const double db = ripple.depthDb * std::lerp(0.5, 1.0, random.nextDouble());
        addPeak(response, ripple.fromHz * std::pow(ripple.toHz / ripple.fromHz, position), q,
                i % 2 == 0 ? db : -db);
    }
}

Response makeSpeaker(const RecipeSection& recipe, size_t numFrames, juce::int64 seed)
{
    Response response(numFrames);
    response[0] = 1.0f;

    const auto resonance = recipe.numbers("resonance", 3);
    applyFilter(response, designHighPass(sampleRate, resonance[0]));
    addPeak(response, resonance[0], resonance[1], resonance[2]);

    for (const auto& cut : recipe.rows("low cut", 1))
        applyFilter(response, designHighPass(sampleRate, cut[0]));
    for (const auto& peak : recipe.rows("peak", 3))
        addPeak(response, peak[0], peak[1], peak[2]);
    for (const auto& rollOff : recipe.rows("roll-off", 1))
        applyFilter(response, designLowPass(sampleRate, rollOff[0]));

    const auto cone = recipe.numbers("ripple", 4);
    addRipple(response, {cone[0], cone[1], cone[2], cone[3], 5.0, 12.0}, juce::Random(seed));
    return response;
}

} // namespace

juce::MemoryBlock makeCabinet(const RecipeSection& recipe, int fileBytes, double spreadDb)
{
    const WavLayout layout{fileBytes, sampleRate, bytesPerSample};
    const auto seed = static_cast<juce::int64>(recipe.number("seed"));
    const Response speaker = makeSpeaker(recipe, layout.numFrames(), seed);

    // Where one side has a peak the other has a dip, so the pair sums to the single speaker.
    StereoResponse pair{speaker, speaker};
    if (spreadDb > 0.0)
        for (const auto& [side, db] : {std::pair(&pair[0], spreadDb), {&pair[1], -spreadDb}})
            addRipple(*side, {200.0, 8000.0, 12.0, 1.5 * db, 3.0, 5.0}, juce::Random(-seed));

    return writeImpulseResponse(pair, layout);
}

} // namespace velvane
