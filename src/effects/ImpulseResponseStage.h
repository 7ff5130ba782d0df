#pragma once

// Convolves the first two channels with one of a list of impulse responses: the cabinet, and the room.

#include <atomic>

namespace velvane
{

class ImpulseResponseStage
{
public:
    /** Written on any thread; takes effect at the next block. */
    std::atomic<int> selectedIndex{0};
};

} // namespace velvane
