/*
 * Describes the reverb's 26 parameters and decodes a stored preset into the settings that the
 * engine takes. The data holds one float for each table row, in table order, as a position from 0
 * to 1. read() limits the positions, then maps them to their rows' units or passes them on as they
 * are. The row constants index both the table and the positions, so they, the table and the stored
 * layout must stay in step.
 */
#include "effects/reverb/ReverbPreset.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace velvane
{
namespace
{

using enum ParameterKind;

constexpr std::array enabledTexts{"Enabled", "Disabled"};
constexpr std::array offOnTexts{"Off", "On"};
constexpr std::array eqTypeTexts{"HIGH_PASS", "LOW SHELF", "PEAK", "HIGH SHELF", "LOW PASS"};
constexpr std::array reverbTypeTexts{"Type One", "Type Two", "Type Three"};

// The rows that reach the engine. An equaliser's five start with its bypass.
enum Row : size_t
{
    // The equalisers take rows 1 to 5 and 6 to 10. Row 11, the decay, has no name here since
    // read() does not pass it on, so the numbering starts again at 12 and runs to 18.
    preDelayRow = 0,
    preEqRows = 1,
    postEqRows = 6,
    dampingRow = 12,
    diffusionRow,
    spreadRow,
    modRateRow,
    modDepthRow,
    reverbTypeRow,
    earlyLateMixRow,
};

} // namespace

// clang-format off
constinit const std::array<ParameterSpec, 26> reverbParameterTable{{
    //   kind            min       max  default  name, unit
    { 0, continuous,   0.0f,   300.0f,    0.0f, "Pre-Delay", "ms", "Pre-Delay time"},
    { 1, toggle,       0.0f,     1.0f,    0.0f, "Pre EQ Bypass On/Off", "", "Pre EQ Bypass", enabledTexts},
    { 2, integer,      0.0f,     4.0f,    4.0f, "Pre EQ Type", "", "", eqTypeTexts},
    { 3, continuous,  20.0f, 20000.0f, 1000.0f, "Pre EQ Freq", "Hz", ""},
    { 4, continuous,   0.1f,     5.0f,    0.1f, "Pre EQ Q Factor", "", ""},
    { 5, continuous, -16.0f,    16.0f,    0.0f, "Pre EQ Gain", "dB", ""},
    { 6, toggle,       0.0f,     1.0f,    0.0f, "Post EQ Bypass On/Off", "", "Post EQ Bypass", enabledTexts},
    { 7, integer,      0.0f,     4.0f,    4.0f, "Post EQ Type", "", "", eqTypeTexts},
    { 8, continuous,  20.0f, 20000.0f, 1000.0f, "Post EQ Freq", "Hz", ""},
    { 9, continuous,   0.1f,     5.0f,    0.1f, "Post EQ Q Factor", "", ""},
    {10, continuous, -16.0f,    16.0f,    0.0f, "Post EQ Gain", "dB", ""},
    {11, continuous,   0.0f,    25.0f,    2.0f, "Decay", "s", "Decay time"},
    {12, continuous,  20.0f, 20000.0f, 8000.0f, "Damping", "Hz", "Damping"},
    {13, continuous,   0.0f,   100.0f,  100.0f, "Diffusion", "%", "Diffusion amount"},
    {14, continuous,   0.0f,   100.0f,   70.0f, "Spread", "%", "Spread amount"},
    {15, continuous,  0.05f,     1.0f,    0.2f, "Mod Rate", "Hz", "Modulation rate"},
    {16, continuous,   0.0f,   100.0f,   25.0f, "Mod Depth", "%", "Modulation depth"},
    {17, integer,      0.0f,     2.0f,    0.0f, "Reverb Type", "", "", reverbTypeTexts},
    {18, continuous,   0.0f,   100.0f,   50.0f, "ER/LR Mix", "%", "Early/Late reflections mix"},
    {19, continuous,   0.0f,   100.0f,    0.0f, "Dry", "%", "Dry mix"},
    {20, continuous,   0.0f,   100.0f,  100.0f, "Wet", "%", "Wet mix"},
    {21, toggle,       0.0f,     1.0f,    1.0f, "Ducker On/Off", "", "Ducker On/Off", enabledTexts},
    {22, continuous, -96.0f,     0.0f,    0.0f, "Ducker Threshold", "dB", "Ducker threshold"},
    {23, continuous,   0.1f,   200.0f,   10.0f, "Ducker Attack", "ms", "Ducker attack"},
    {24, continuous,   1.0f,   800.0f,  100.0f, "Ducker Release", "ms", "Ducker release"},
    {25, toggle,       0.0f,     1.0f,    0.0f, "Bypass On/Off", "", "Bypass on/off", offOnTexts},
}};
// clang-format on

ReverbPreset ReverbPreset::read(const void* data, int size)
{
    // A negative size counts as empty. The stream reads the caller's memory in place and gives 0
    // once it runs out, so short data leaves the remaining rows at position 0.
    juce::MemoryInputStream stream(data, static_cast<size_t>(std::max(size, 0)), false);
    std::array<float, reverbParameterTable.size()> raw;
    for (float& position : raw)
    {
        const float stored = stream.readFloat();
        // The comparison is false for NaN, which therefore becomes 0 as negative values do; 1.5
        // becomes 1.
        position = stored > 0.0f ? std::min(stored, 1.0f) : 0.0f;
    }

    const auto mapped = [&raw](size_t row) { return reverbParameterTable[row].valueAt(raw[row]); };
    const auto equaliser = [&](size_t row)
    {
        // For the second equaliser row is 6, so the bypass comes from 6, the type from 7, the
        // frequency from 8, the q from 9 and the gain from 10.
        return ReverbEqSettings{.frequency = mapped(row + 2),
                                .q = mapped(row + 3),
                                .gainDb = mapped(row + 4),
                                .type = static_cast<ReverbEqType>(std::lrint(mapped(row + 1))),
                                .bypassed = raw[row] > 0.5f};
    };

    // The four percentages keep their positions, because the engine works with shares from 0 to 1
    // where the table runs from 0 to 100. The reverb type becomes an array index in the engine, so
    // it has to stay within its row's 0 to 2.
    return {.preDelayMs = mapped(preDelayRow),
            .preEq = equaliser(preEqRows),
            .postEq = equaliser(postEqRows),
            .dampingHz = mapped(dampingRow),
            .diffusion = raw[diffusionRow],
            .spread = raw[spreadRow],
            .modRateHz = mapped(modRateRow),
            .modDepth = raw[modDepthRow],
            .reverbType = static_cast<int>(mapped(reverbTypeRow)),
            .earlyLateMix = raw[earlyLateMixRow]};
}

} // namespace velvane
