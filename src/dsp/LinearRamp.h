#pragma once

// Moves a value to its target in equal steps. Set the target once a block, as often as you like, and
// call next() once a sample.

#include <cstddef>

namespace velvane
{

struct LinearRamp
{
    static constexpr int defaultSteps = 256;

    float current = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int countdown = 0;
    int steps = 0;

    void reset(float value, int newSteps = defaultSteps) { *this = {value, value, 0.0f, 0, newSteps}; }

    /** The present target again does not restart a glide. */
    void setTarget(float value)
    {
        if (value == target)
            return;

        if (steps <= 0)
        {
            reset(value, steps);
            return;
        }

        target = value;
        countdown = steps;
        step = (value - current) / static_cast<float>(steps);
    }

    void setTarget(float value, int newSteps)
    {
        steps = newSteps;
        setTarget(value);
    }

    /** Ends a glide where it was going. */
    void finish() { reset(target, steps); }

    bool isMoving() const { return countdown > 0; }

    /** For a level. Rounding can leave a fade just short of 0. */
    bool hasFadedOut() const { return current <= 1e-4f; }

    float next()
    {
        if (!isMoving())
            return target;

        --countdown;
        return current += step;
    }

    /** Moves on as that many calls of next() would, to the last bit. */
    void skip(size_t calls)
    {
        for (; calls > 0 && isMoving(); --calls)
            next();
    }
};

} // namespace velvane
