#pragma once

// The transfer curve and the trim of each of the drive's bands. They take 4 MB and never change, so all
// instances of the plug-in use those of DriveCurves::shared().

#include "effects/drive/DriveCurveFormat.h"

#include <vector>

namespace velvane
{

class DriveCurves
{
public:
    /** Data that do not unpack in full give straight lines and no trims. */
    explicit DriveCurves(std::span<const std::byte> packed);

    /** Unpacks the compiled-in curves at the first call. */
    static const DriveCurves& shared();

    /** The curves are odd, and flat beyond full scale. */
    Float4 shape(size_t group, Float4 x) const
    {
        const Float4 entry = min(abs(x), 1.0f) * static_cast<float>(driveCurveFormat::fullScaleEntry);
        const Float4 magnitude = gather(&transferTables[group * driveCurveFormat::entriesPerTable], entry);
        return select(x < 0.0f, -magnitude, magnitude);
    }

    BandGroups bandTrims; // dB

private:
    std::vector<Float4> transferTables;
};

} // namespace velvane
