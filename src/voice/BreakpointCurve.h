#pragma once

// A value that runs in straight lines between points along the keyboard or the velocity range, and stays
// level beyond the outer ones.

#include <array>
#include <cstddef>
#include <cstdint>

namespace velvane
{

struct Breakpoint
{
    int32_t key;
    float value;

    bool operator==(const Breakpoint&) const = default;
};

template <size_t NumPoints>
struct BreakpointCurve
{
    std::array<Breakpoint, NumPoints> points; // keys ascending

    float valueAt(int key) const
    {
        if (key <= points.front().key)
            return points.front().value;
        if (key >= points.back().key)
            return points.back().value;

        size_t next = 1;
        while (points[next].key < key)
            ++next;

        const Breakpoint from = points[next - 1], to = points[next];
        if (to.key == key)
            return to.value;

        // Keys come from a file and may lie further apart than an int can say.
        const auto position =
            static_cast<float>(int64_t{key} - from.key) / static_cast<float>(int64_t{to.key} - from.key);
        return from.value + position * (to.value - from.value);
    }

    void fill(float value)
    {
        for (auto& point : points)
            point.value = value;
    }

    bool operator==(const BreakpointCurve&) const = default;
};

} // namespace velvane
