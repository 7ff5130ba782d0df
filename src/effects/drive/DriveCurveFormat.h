#pragma once

// The drive's compiled-in curves: a zlib stream of little-endian floats. Four tables come first, with
// four bands side by side in each entry, and then the bands' trims in the same grouping.

#include "effects/drive/BandSplitter.h"

namespace velvane::driveCurveFormat
{

inline constexpr size_t entriesPerTable = 65536;
inline constexpr size_t fullScaleEntry = 65534;
inline constexpr size_t numTableEntries = numBandGroups * entriesPerTable;
inline constexpr size_t numEntries = numTableEntries + numBandGroups;
inline constexpr size_t numLanes = 4;
inline constexpr float dbPerTrimUnit = 0.12f;

static_assert(std::endian::native == std::endian::little);

/** Counted in floats. */
constexpr size_t curvePosition(size_t band, size_t entry)
{
    return (band % numBandGroups * entriesPerTable + entry) * numLanes + band / numBandGroups;
}

constexpr size_t trimPosition(size_t band)
{
    return (numTableEntries + band % numBandGroups) * numLanes + band / numBandGroups;
}

} // namespace velvane::driveCurveFormat
