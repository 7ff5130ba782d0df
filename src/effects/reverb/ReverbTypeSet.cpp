/*
 * Turns a reverb type's number into columns of delays, gains and tilts, four lanes to a Float4.
 * The constant tables hold times in seconds, and build() picks one row of reverbTypes and
 * multiplies its times by the sample rate. Nothing is kept between calls, so a new type or a new
 * sample rate needs a new build.
 */
#include "effects/reverb/ReverbTypeSet.h"

#include "effects/reverb/ReverbPreset.h"

namespace velvane
{
namespace
{

using Lanes = std::array<float, 4>;

// Four early reflections at a time. A group with fewer fills its last lanes with zero delay and
// zero gain.
struct TapGroup
{
    Lanes seconds, gains;
};

struct Diffuser
{
    Lanes seconds, coefficients;
};

// combsPerSide can be at most the number of rows in combSeconds, because build() takes that many
// from its start.
struct ReverbType
{
    std::span<const TapGroup> taps;
    float firstTiltDb, tiltStepDb;
    Diffuser diffuser;
    size_t combsPerSide;
    Lanes leftOffsetSeconds, rightOffsetSeconds; // keep the two tails apart
};

// clang-format off
constexpr std::array denseTaps{
    TapGroup{{0.0043f, 0.0215f, 0.0225f, 0.0268f}, {0.741f, 0.704f, 0.491f, 0.379f}},
    TapGroup{{0.027f,  0.0298f, 0.0458f, 0.0485f}, {0.38f,  0.346f, 0.289f, 0.272f}},
    TapGroup{{0.0572f, 0.0587f, 0.0595f, 0.0612f}, {0.192f, 0.193f, 0.217f, 0.181f}},
    TapGroup{{0.0707f, 0.0708f, 0.0726f, 0.0741f}, {0.18f,  0.181f, 0.176f, 0.142f}},
    TapGroup{{0.0753f, 0.0797f, 0.0f,    0.0f},    {0.167f, 0.134f, 0.0f,   0.0f}}};

constexpr std::array sparseTaps{
    TapGroup{{0.0199f, 0.0354f, 0.0389f, 0.0414f}, {1.02f,  0.818f, 0.635f, 0.719f}},
    TapGroup{{0.0699f, 0.0796f, 0.0f,    0.0f},    {0.267f, 0.242f, 0.0f,   0.0f}}};

constexpr Diffuser longDiffuser {{0.0126f, 0.0373333f, 0.0126f, 0.0373333f}, {-0.707f, 0.707f, -0.707f, 0.707f}};
constexpr Diffuser shortDiffuser{{0.0077f, 0.0051f,    0.0077f, 0.0051f},    {0.707f, -0.707f, 0.707f, -0.707f}};

constexpr std::array combSeconds{
    Lanes{0.051043f, 0.054671f, 0.061655f, 0.069138f},
    Lanes{0.076848f, 0.083923f, 0.091315f, 0.099161f},
    Lanes{0.107052f, 0.114308f, 0.122834f, 0.130181f},
    Lanes{0.138118f, 0.145601f, 0.154036f, 0.161655f},
    Lanes{0.170726f, 0.178526f, 0.186689f, 0.195533f}};

constexpr Lanes modCombSeconds{0.0223f, 0.0227f, 0.0229f, 0.0233f};

constexpr std::array<ReverbType, numReverbTypes> reverbTypes{{
    {denseTaps,  2.9f, 0.0368421f,  longDiffuser,  5, {0.0f, 0.000473f, 0.0f, 0.000473f}, {0.000473f, 0.0f, 0.000473f, 0.0f}},
    {denseTaps,  2.8f, 0.02631579f, longDiffuser,  5, {}, {0.00043f,   0.00043f,   0.00043f,   0.00043f}},
    {sparseTaps, 2.9f, 0.0285714f,  shortDiffuser, 4, {}, {0.0003225f, 0.0003225f, 0.0003225f, 0.0003225f}}}};
// clang-format on

Float4 load(const Lanes& lanes)
{
    return Float4::load(lanes.data());
}

} // namespace

ReverbTypeSet ReverbTypeSet::build(int type, float sampleRate)
{
    // type must lie from 0 to numReverbTypes - 1; the subscript does not check it.
    const ReverbType& shape = reverbTypes[static_cast<size_t>(type)];
    ReverbTypeSet set;

    Float4 tapNumbers(0.0f, 1.0f, 2.0f, 3.0f);
    for (const TapGroup& group : shape.taps)
    {
        set.early.delays.push_back(load(group.seconds) * sampleRate);
        set.early.gains.push_back(load(group.gains));
        // Tilts grow by one step per tap and alternate in sign. For type 0, taps 0, 1 and 2 get
        // about -2.9, 2.937 and -2.974 dB, and the count carries over, so the second group starts
        // with tap 4 at about -3.047.
        set.early.tilts.push_back((shape.firstTiltDb + shape.tiltStepDb * tapNumbers) *
                                  Float4(-1.0f, 1.0f, -1.0f, 1.0f));
        tapNumbers += 4.0f;
    }

    set.diffuser.delays = {load(shape.diffuser.seconds) * sampleRate};
    set.diffuser.coefficients = {load(shape.diffuser.coefficients)};

    // Each row yields a left and then a right entry. For type 0 at 48000 Hz the first lanes are
    // about 2450.1 and 2472.8 frames.
    for (const Lanes& seconds : std::span(combSeconds).first(shape.combsPerSide))
        for (const Lanes& offset : {shape.leftOffsetSeconds, shape.rightOffsetSeconds})
            set.combs.delays.push_back((load(seconds) + load(offset)) * sampleRate);
    // Counts the entries of both sides, so it has to follow the loop: five rows give ten entries
    // and a weight of 0.1, four rows give 0.125.
    set.combs.weight = 1.0f / static_cast<float>(set.combs.delays.size());

    set.modComb.delays = {load(modCombSeconds) * sampleRate};
    return set;
}

} // namespace velvane
