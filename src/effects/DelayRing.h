#pragma once

// A delay line for one channel and whole samples. Clearing it takes no time however long it is: it
// counts what has been written since, and reads anything older as silence.

#include "dsp/Silence.h"

#include <algorithm>
#include <span>
#include <vector>

namespace velvane
{

class DelayRing
{
public:
    /** Allocates when the size changes, and always clears. */
    void setLongestDelay(int samples)
    {
        data.resize(static_cast<size_t>(samples) + 1);
        clear();
    }

    void clear() { newest = numWritten = 0; }

    void write(float sample)
    {
        if (++newest == size())
            newest = 0;
        data[static_cast<size_t>(newest)] = sample;
        numWritten = std::min(numWritten + 1, size());
    }

    /** A delay of 0 gives the sample written last; one that the ring does not hold gives silence. */
    float read(int delay) const
    {
        if (delay < 0 || delay >= numWritten)
            return 0.0f;

        const int index = newest - delay;
        return data[static_cast<size_t>(index < 0 ? index + size() : index)];
    }

    int longestDelay() const { return size() - 1; }

    /** Of the samples written last. */
    bool newestAreSilent(int count) const
    {
        return velvane::newestAreSilent(std::span(data), static_cast<size_t>(newest) + 1,
                                        static_cast<size_t>(std::min(count, numWritten)));
    }

private:
    int size() const { return static_cast<int>(data.size()); }

    std::vector<float> data;
    int newest = 0;
    int numWritten = 0;
};

} // namespace velvane
