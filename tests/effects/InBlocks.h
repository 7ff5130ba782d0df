#pragma once

#include "support/Signal.h"

#include <algorithm>
#include <span>
#include <vector>

namespace velvane::test
{

inline constexpr size_t blockLength = 128;

/** Hands a stage the signal a block at a time, as a host would, and gives back what became of it. */
template <typename Sample, typename Process>
std::vector<Sample> inBlocks(std::vector<Sample> signal, Process&& process)
{
    for (size_t start = 0; start < signal.size(); start += blockLength)
        process(std::span(signal).subspan(start, std::min(blockLength, signal.size() - start)));
    return signal;
}

struct Stereo
{
    Signal left, right;
};

template <typename Process>
Stereo inStereoBlocks(Stereo signal, Process&& process)
{
    std::span rest(signal.right);
    signal.left = inBlocks(std::move(signal.left),
                           [&](std::span<float> block)
                           {
                               process(block, rest.first(block.size()));
                               rest = rest.subspan(block.size());
                           });
    return signal;
}

} // namespace velvane::test
