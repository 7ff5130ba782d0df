/*
 * Synthesises a room's stereo impulse response: mirror images of the source for the early
 * reflections, noise for the dense tail, and a gradual handover of power between them. makeRoom()
 * does this once for each of two microphone positions, without losses, and absorb() then gives
 * each frequency band its own decay. Time 0 is the arrival of the direct sound, which is itself
 * left out. Both sides draw from one random generator in turn, so their tails differ.
 */
#include "content/spaces/Room.h"

#include "content/spaces/ImpulseResponse.h"
#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

constexpr int bytesPerSample = 2; // a room needs the length more than the depth
constexpr double metresPerSecond = 343.0;
constexpr double microphoneSpacingMetres = 0.4;

using Point = RecipeSection::Numbers;

struct Geometry
{
    // In metres, along the same three axes, from one corner of the room.
    Point size, source, microphone;
    // When the tail has taken over completely. At half this time its share of the power is a
    // quarter.
    double mixingSeconds;

    /** How much of the power at a time after the direct sound is in the dense tail. */
    double tailShareAt(double seconds) const { return std::pow(std::min(seconds / mixingSeconds, 1.0), 2.0); }

    /** From the microphone, along one axis, to the image that lies so many rooms away. */
    double offsetOfImage(size_t axis, int rooms) const
    {
        // Every other room is a mirror image, so there the source is measured from the opposite
        // wall. With a size of 5, the source at 1 and the microphone at 2, room 1 gives 5 + 4 - 2
        // = 7 and room -1 gives -5 + 4 - 2 = -3.
        const double within = rooms % 2 == 0 ? source[axis] : size[axis] - source[axis];
        return rooms * size[axis] + within - microphone[axis];
    }

    double distanceOfImage(int x, int y, int z) const
    {
        return std::hypot(offsetOfImage(0, x), offsetOfImage(1, y), offsetOfImage(2, z));
    }
};

void addReflections(Response& response, double sampleRate, const Geometry& room)
{
    const double direct = room.distanceOfImage(0, 0, 0);
    const double furthest = direct + room.mixingSeconds * metresPerSecond;
    // An image n rooms away along an axis is at least n - 1 room lengths off, so none beyond this
    // reach can be near enough. A furthest distance of 12 and a shortest side of 3 give 5, or 11
    // rooms along each axis.
    const int reach = static_cast<int>(furthest / std::ranges::min(room.size)) + 1;

    for (int x = -reach; x <= reach; ++x)
        for (int y = -reach; y <= reach; ++y)
            for (int z = -reach; z <= reach; ++z)
            {
                const double distance = room.distanceOfImage(x, y, z);
                // Drops the direct sound, whose distance equals `direct`, and whatever arrives
                // once the tail has taken over.
                if (distance <= direct || distance >= furthest)
                    continue;

                // Reflections all of one sign would pile up into a boom.
                const double sign = (x + y + z) % 2 == 0 ? 1.0 : -1.0;
                const double seconds = (distance - direct) / metresPerSecond;
                // The share is one of power, hence the root, and amplitude falls with distance.
                // at() throws if the mixing time runs past the end of the response.
                response.at(static_cast<size_t>(std::lround(seconds * sampleRate))) +=
                    static_cast<float>(sign * std::sqrt(1.0 - room.tailShareAt(seconds)) / distance);
            }
}

void addTail(Response& response, double sampleRate, const Geometry& room, juce::Random& random)
{
    // Images grow in number as fast as they weaken with distance, which leaves this power in every sample.
    const double volume = room.size[0] * room.size[1] * room.size[2];
    // There is one image per room volume. A shell of radius r, as thick as sound travels in one
    // sample, holds 4 pi r² times that thickness over the volume, and each image has a power of 1
    // / r², so r cancels out. A room of 100 cubic metres at 48000 Hz gives about 0.0009.
    const double power = 4.0 * std::numbers::pi * metresPerSecond / (volume * sampleRate);
    // The variance of a uniform draw from a range of width 1; dividing by it gives the noise a
    // power of 1 before scaling.
    constexpr double uniformNoisePower = 1.0 / 12.0;

    for (size_t i = 0; i < response.size(); ++i)
    {
        const double share = room.tailShareAt(static_cast<double>(i) / sampleRate);
        response[i] +=
            static_cast<float>((random.nextDouble() - 0.5) * std::sqrt(share * power / uniformNoisePower));
    }
}

/** Takes what lies below a frequency out of `rest`, with a Linkwitz-Riley crossover. */
Response splitOffBelow(Response& rest, double sampleRate, double hz)
{
    // Copied first, because the loop then filters both halves of the same signal. The second pass
    // through each filter is what makes the two add up to a level response again.
    Response low = rest;
    for (int pass = 0; pass < 2; ++pass)
    {
        applyFilter(low, designLowPass(sampleRate, hz));
        applyFilter(rest, designHighPass(sampleRate, hz));
    }
    return low;
}

Response absorb(Response rest, double sampleRate, const std::vector<RecipeSection::Numbers>& bands)
{
    Response result(rest.size());
    for (const auto& band : bands)
    {
        const double topHz = band[0], decaySeconds = band[1], levelDb = band[2];
        // Each split takes the bottom off what is left, so the bands must be listed from low to
        // high. The last is recognised by its address and takes the remainder, which leaves its
        // top frequency unused.
        const Response part = &band == &bands.back() ? rest : splitOffBelow(rest, sampleRate, topHz);
        for (size_t i = 0; i < part.size(); ++i)
        {
            const double seconds = static_cast<double>(i) / sampleRate;
            // decaySeconds is the time to fall by 60 dB: with 0.5 s and a level of -3 dB, the band
            // is at -33 dB after 0.25 s.
            result[i] += part[i] * dbToGain(static_cast<float>(levelDb - 60.0 * seconds / decaySeconds));
        }
    }
    return result;
}

} // namespace

juce::MemoryBlock makeRoom(const RecipeSection& recipe)
{
    const double sampleRate = recipe.number("rate");
    const WavLayout layout{static_cast<int>(recipe.number("bytes")), static_cast<int>(sampleRate),
                           bytesPerSample};
    juce::Random random(static_cast<juce::int64>(recipe.number("seed")));

    Geometry room{recipe.numbers("size", 3), recipe.numbers("source", 3), recipe.numbers("listener", 3),
                  recipe.number("mixing") / 1000.0};
    // Starts half the spacing to one side, and the loop adds the whole spacing after each pass: a
    // listener at 2.0 hears from 1.8 and then from 2.2.
    room.microphone[0] -= microphoneSpacingMetres / 2.0;

    StereoResponse pair;
    for (Response& side : pair)
    {
        Response lossless(layout.numFrames());
        addReflections(lossless, sampleRate, room);
        addTail(lossless, sampleRate, room, random);

        // Comes after the reflections and the tail are summed, so both decay alike within a band.
        side = absorb(std::move(lossless), sampleRate, recipe.rows("band", 3));
        applyFilter(side, designHighPass(sampleRate, recipe.number("low cut")));
        room.microphone[0] += microphoneSpacingMetres;
    }
    return writeImpulseResponse(pair, layout);
}

} // namespace velvane
