/*
 * Renders one key's noise at a given force as the sum of the parts that a recipe lists. The
 * recipe's first section sets the zone size, the number of layers, the length and the seed, and
 * each later section becomes a part. render() asks each part for a raw source, then puts level,
 * attack, decay and end fade on it. One random generator, seeded without regard to force, runs
 * through the parts in order, so a key draws the same noise for each of its layers.
 */
#include "content/sound/KeyNoise.h"

#include "dsp/BiquadDesign.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <numbers>
#include <numeric>

namespace velvane
{
namespace
{

constexpr double halfTurn = std::numbers::pi;
constexpr int referenceKey = 60;

// The player interpolates in straight lines, which would make audible images of anything higher.
constexpr juce::Range<double> modeFadeOutHz{7000.0, 10000.0};

constexpr double fadedShareOfLength = 0.3;

/** Doubles with every octave at a tracking of 1. */
double tracked(int key, double tracking)
{
    // At a tracking of 1, key 72 gives 2 and key 48 gives 0.5. At 0, the value of a recipe without
    // the line, each key gives 1.
    return std::exp2(tracking * (key - referenceKey) / 12.0);
}

/** From 0 to 1 without a corner. */
double ease(double position)
{
    return 0.5 - 0.5 * std::cos(halfTurn * std::clamp(position, 0.0, 1.0));
}

double sineAt(double hz, size_t frame)
{
    return std::sin(2.0 * halfTurn * hz * static_cast<double>(frame) / KeyNoise::sampleRate);
}

/** Gives the samples the power of a full-scale sine. */
void normalise(std::vector<double>& samples)
{
    // A sine of amplitude 1 has a mean square of 0.5, so the gain brings the sum of squares to
    // half the number of samples.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    const double gain = std::sqrt(0.5 * static_cast<double>(samples.size()) / energy);
    for (double& sample : samples)
        sample *= gain;
}

double numberOrZero(const RecipeSection& section, const char* name)
{
    return section.has(name) ? section.number(name) : 0.0;
}

} // namespace

KeyNoise::Part::Part(const RecipeSection& section)
    : frequenciesHz(section.numbers("hz")), keyTracking(numberOrZero(section, "keyTracking")),
      rattle(numberOrZero(section, "rattle")), attackMs(section.number("attackMs")),
      decayMs(section.number("decayMs")), decayTracking(numberOrZero(section, "decayTracking")),
      levelsDb(section.numbers("levelDb", 2))
{
    if (frequenciesHz.size() > 2)
        section.fail("hz needs one number for a mode, or two for a band of noise");
    // render() divides by both, and its first sample would be 0 / 0 with an attack of 0.
    if (attackMs <= 0.0 || decayMs <= 0.0)
        section.fail("attackMs and decayMs must be above 0");
    section.requireAllRead();
}

std::vector<double> KeyNoise::Part::source(int key, size_t length, juce::Random& random) const
{
    const double lowHz = frequenciesHz.front() * tracked(key, keyTracking);
    const double highHz = frequenciesHz.back() * tracked(key, keyTracking);
    std::vector<double> samples(length);

    if (frequenciesHz.size() == 1)
    {
        // Full level up to 7000 Hz, half at 8500 Hz, where the position is 1500 / 3000, and
        // silence from 10000 Hz.
        const double gain = ease((modeFadeOutHz.getEnd() - lowHz) / modeFadeOutHz.getLength());
        for (size_t i = 0; i < length; ++i)
            samples[i] = gain * sineAt(lowHz, i);
        return samples;
    }

    // A tine that strikes the felt once in every swing lets the noise through in pulses.
    const double keyHz = juce::MidiMessage::getMidiNoteInHertz(key);
    // A rattle of 0 makes the power 1 and the noise steady; larger values narrow the pulses.
    for (size_t i = 0; i < length; ++i)
        samples[i] = (2.0 * random.nextDouble() - 1.0) * std::pow(0.5 + 0.5 * sineAt(keyHz, i), rattle);

    applyFilter(samples, designHighPass(sampleRate, lowHz));
    applyFilter(samples, designLowPass(sampleRate, highHz));
    applyFilter(samples, designLowPass(sampleRate, highHz));
    // Has to follow the pulses and the filters, since both take power away.
    normalise(samples);
    return samples;
}

KeyNoise::KeyNoise(const std::vector<RecipeSection>& recipe)
    : keysPerZone(juce::roundToInt(recipe.front().number("keysPerZone"))),
      numLayers(juce::roundToInt(recipe.front().number("layers"))), seconds(recipe.front().number("seconds")),
      seed(juce::roundToInt(recipe.front().number("seed"))), parts(recipe.begin() + 1, recipe.end())
{
    // The instrument's maker steps through the keys by keysPerZone and divides by numLayers - 1,
    // so zero keys would loop for ever and one layer would divide by zero.
    if (keysPerZone < 1 || numLayers < 2 || seconds <= 0.0)
        recipe.front().fail("needs at least one key in a zone, two layers and some length");
    recipe.front().requireAllRead();
}

std::vector<float> KeyNoise::render(int key, double force) const
{
    const auto length = static_cast<size_t>(seconds * sampleRate);
    std::vector<float> sum(length);
    // The factor of 1000 keeps MIDI keys of neighbouring seeds apart: seed 3 and key 60 give 3060.
    juce::Random random(seed * 1000 + key);

    for (const auto& part : parts)
    {
        // Noise parts advance the generator and modes do not, so adding a noise part changes the
        // noise of those after it.
        const auto source = part.source(key, length, random);
        const double levelDb = std::lerp(part.levelsDb[0], part.levelsDb[1], force);
        const double decayMs = part.decayMs * tracked(key, part.decayTracking);

        for (size_t i = 0; i < length; ++i)
        {
            const double ms = 1000.0 * static_cast<double>(i) / sampleRate;
            const double shareLeft = static_cast<double>(length - 1 - i) / static_cast<double>(length);
            // decayMs is the time to fall by 60 dB: at 200 ms, the part is 30 dB down after 100
            // ms. The end fade starts with 30% of the length left and reaches 0 on the last
            // sample.
            const double envelope = ease(ms / part.attackMs) * ease(shareLeft / fadedShareOfLength) *
                                    std::pow(10.0, (levelDb - 60.0 * ms / decayMs) / 20.0);
            sum[i] += static_cast<float>(envelope * source[i]);
        }
    }
    return sum;
}

} // namespace velvane
