/*
 * Builds the drive's lookup tables from compressed data and replaces the start of each curve with
 * a straight line. The trims arrive behind the tables in the same buffer and are scaled to
 * decibels.
 */
#include "effects/drive/DriveCurves.h"

#include "resources/EmbeddedResources.h"

#include <juce_core/juce_core.h>

namespace velvane
{
namespace
{

using namespace driveCurveFormat;

// Every curve starts as a straight line. The lowest bands stay straight for much longer, which keeps
// the fundamentals of a chord from beating against each other.
constexpr size_t straightEntries = 150;
constexpr std::array<size_t, numBandGroups> straightEntriesOfLowBands{30000, 20000, 5000, 1000};

bool unpack(ResourceBytes packed, std::span<Float4> entries)
{
    juce::MemoryInputStream source(packed.data(), packed.size(), false);
    juce::GZIPDecompressorInputStream stream(source);
    const int numBytes = static_cast<int>(entries.size_bytes());
    // A short read counts as a failure even though some entries have been filled by then.
    return stream.read(entries.data(), numBytes) == numBytes;
}

// Draws a line from 0 towards table[end], which itself stays, so the curve goes on without a jump:
// with end at 150 and 0.3 there, entry 100 becomes 0.2. end must be above 0 and inside the table.
void straighten(std::span<Float4> table, size_t end, Mask4 lanes)
{
    const Float4 step = table[end] / static_cast<float>(end);
    Float4 line;
    for (Float4& entry : table.first(end))
    {
        entry = select(lanes, line, entry);
        line += step;
    }
}

} // namespace

DriveCurves::DriveCurves(ResourceBytes packed) : transferTables(numEntries)
{
    if (!unpack(packed, transferTables))
    {
        // Overwrites whatever a partial unpacking has left in the tables.
        for (size_t i = 0; i < numTableEntries; ++i)
            transferTables[i] = static_cast<float>(i % entriesPerTable) / entriesPerTable;
        return;
    }

    const Float4 laneNumbers(0.0f, 1.0f, 2.0f, 3.0f);
    for (size_t group = 0; group < numBandGroups; ++group)
    {
        const auto table = std::span(transferTables).subspan(group * entriesPerTable, entriesPerTable);
        straighten(table, straightEntries, laneNumbers >= 0.0f);
        // Lane 0 of each group is the band with the group's number, 0 to 3. Its longer line
        // replaces the short one just drawn.
        straighten(table, straightEntriesOfLowBands[group], equal(laneNumbers, 0.0f));
        bandTrims[group] = dbPerTrimUnit * transferTables[numTableEntries + group];
    }
}

const DriveCurves& DriveCurves::shared()
{
    // A local static is initialised once, even when several threads make the first call together.
    static const DriveCurves curves(findEmbeddedResource("preamp_tube_highdist_mvc"));
    return curves;
}

} // namespace velvane
