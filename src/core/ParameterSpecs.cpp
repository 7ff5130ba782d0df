/*
 * Holds the table behind the host's parameters and the curves that bend a continuous range. Row n
 * belongs to entry n of the Parameter enum, which serves as the index, so the two must keep one
 * order. A row's unit tag also picks its curve, through skewExponent. toNormalised uses the same
 * curve functions as the JUCE ranges, so a value given in its own unit lands where the host's
 * parameter has it.
 */
#include "core/ParameterSpecs.h"

#include <algorithm>
#include <cmath>

namespace velvane
{
namespace
{

using enum ParameterKind;

// The position is the item's number: 0 is high pass, 1 is low pass.
constexpr std::array delayFilterTypeTexts{"High Pass", "Low Pass"};

} // namespace

// clang-format off
constinit const std::array<ParameterSpec, numParameters> parameterSpecs{{
    //   kind            min       max default  name, unit
    { 0, continuous, -12.0f,    12.0f,   0.0f, "Bass", "dBLin"},
    { 1, continuous, -12.0f,    12.0f,   0.0f, "Treble", "dBLin"},
    { 2, continuous,   0.0f,     1.0f,   0.0f, "Drive", "%"},
    { 3, toggle,       0.0f,     1.0f,   1.0f, "Chorus Bypass", ""},
    { 4, continuous,   0.0f,     1.0f,   0.5f, "Chorus Depth", "%"},
    { 5, continuous,   0.1f,     4.0f,   1.0f, "Chorus Rate", "HzLin"},
    { 6, continuous,   0.0f,     1.0f,   0.5f, "Chorus Width", "%"},
    { 7, toggle,       0.0f,     1.0f,   1.0f, "Vibrato Bypass", ""},
    { 8, continuous,   0.0f,     1.0f,   0.5f, "Vibrato Depth", "%"},
    { 9, continuous,   0.1f,     8.0f,   2.0f, "Vibrato Rate", "HzLin"},
    {10, continuous,   0.1f,     1.0f,   0.5f, "Vibrato Shape", "%"},
    {11, continuous,   0.0f,     1.0f,   0.5f, "Vibrato Width", "%"},
    {12, toggle,       0.0f,     1.0f,   1.0f, "Tremolo Bypass", ""},
    {13, continuous,   0.0f,     1.0f,   0.5f, "Tremolo Depth", "%"},
    {14, continuous,   0.1f,     8.0f,   2.0f, "Tremolo Rate", "HzLin"},
    {15, continuous,   0.1f,     1.0f,   0.5f, "Tremolo Shape", "%"},
    {16, continuous,   0.0f,     1.0f,   0.5f, "Tremolo Width", "%"},
    {17, toggle,       0.0f,     1.0f,   1.0f, "Phaser Bypass", ""},
    {18, continuous,   0.0f,     1.0f,   0.5f, "Phaser Depth", "%"},
    {19, continuous,   0.1f,     4.0f,   1.0f, "Phaser Rate", "HzLin"},
    {20, continuous,   0.0f,   0.999f,   0.3f, "Phaser Width", "%", "Phaser Feedback"},
    {21, continuous,   0.0f,     1.0f,   1.0f, "Phaser Mix", "%"},
    {22, toggle,       0.0f,     1.0f,   1.0f, "Delay Bypass", ""},
    {23, choice,       0.0f,     2.0f,   0.0f, "Delay Filter Type", "%", "Delay Filter Type", delayFilterTypeTexts},
    {24, continuous,  60.0f, 10000.0f, 800.0f, "Delay Filter Cutoff", "Hz"},
    {25, continuous,   0.0f,     0.4f,   0.2f, "Delay Filter Resonance", "%"},
    {26, continuous,   0.0f,     0.7f,   0.2f, "Delay Feedback", "%"},
    {27, continuous,  0.01f,     1.0f,   0.2f, "Delay Time", "s"},
    {28, continuous,   0.0f,     1.0f,   0.0f, "Delay Sync", "%"},
    {29, continuous,  -1.0f,     1.0f,   0.0f, "Delay Width", "%"},
    {30, continuous,   0.0f,     1.0f,   0.2f, "Delay Level", "%"},
    {31, toggle,       0.0f,     1.0f,   1.0f, "Reverb Bypass", ""},
    {32, continuous,   0.1f,     6.0f,   0.8f, "Reverb Decay Time", "s"},
    {33, continuous,   0.0f,     1.0f,   0.8f, "Reverb Width", "%"},
    {34, continuous,   0.0f,     1.0f,   0.2f, "Reverb Level", "%"},
    {35, toggle,       0.0f,     1.0f,   0.0f, "Cabinet Bypass", ""},
    {36, toggle,       0.0f,     1.0f,   0.0f, "Room Bypass", ""},
    {37, continuous,  -1.0f,     1.0f,   0.0f, "Room Width", "%"},
    {38, continuous,   0.0f,     1.0f,   0.2f, "Room Mix", "%"},
    {39, continuous,   0.0f,     2.0f,   1.0f, "Output Gain", "dB"},
}};
// clang-format on

float skewExponent(std::string_view unit)
{
    // The tags are compared whole, so "Hz" bends its range while "HzLin" falls through to the
    // straight line. A larger exponent gives the low end of the range more of the travel.
    if (unit == "s" || unit == "pa" || unit == "df" || unit == "q" || unit == "Hz")
        return 2.0f;
    if (unit == "pf" || unit == "%c")
        return 1.5f;
    // Tags not named here, the empty one of the switches among them, give a straight line.
    return unit == "HzP4" ? 4.0f : 1.0f;
}

float skewedFrom0To1(float start, float end, float position, float exponent)
{
    // With the cutoff's 60 to 10000 and exponent 2, position 0.5 gives 60 + 9940 * 0.25 = 2545.
    return start + (end - start) * std::pow(position, exponent);
}

float skewedTo0To1(float start, float end, float value, float exponent)
{
    // The inverse of skewedFrom0To1: 2545 in that range gives 0.25, whose square root is 0.5. The
    // ends must differ, and a value below start would make pow return NaN for a fractional power.
    return std::pow((value - start) / (end - start), 1.0f / exponent);
}

float toNormalised(const ParameterSpec& spec, float value)
{
    // A choice counts its items in maxValue, so its last item is one less. For the two filter
    // types the end is 1, and item 1 becomes 1.0 rather than 0.5. A choice needs at least two
    // items, or the range has no width.
    const float end = spec.kind == choice ? spec.maxValue - 1.0f : spec.maxValue;
    // Clamped first, so that the curve gets a fraction from 0 to 1.
    return skewedTo0To1(spec.minValue, end, std::clamp(value, spec.minValue, end), skewExponent(spec.unit));
}

} // namespace velvane
