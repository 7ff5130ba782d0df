#pragma once

// Carries a whole record to the audio thread, which never waits and never sees half of one.
// Writers call publish(), one at a time; the audio thread calls take() at the start of a block.

#include <array>
#include <atomic>

namespace velvane
{

template <typename Record>
class HandOver
{
public:
    /** Replaces a record that has not been taken yet. */
    void publish(const Record& record)
    {
        slots[writerSlot] = record;
        writerSlot = spareSlot.exchange(writerSlot | fresh, std::memory_order_acq_rel) & ~fresh;
    }

    /** The newest record, valid until the next call; null when none has arrived since the last. */
    const Record* take()
    {
        if ((spareSlot.load(std::memory_order_relaxed) & fresh) == 0)
            return nullptr;

        readerSlot = spareSlot.exchange(readerSlot, std::memory_order_acq_rel) & ~fresh;
        return &slots[readerSlot];
    }

private:
    static constexpr unsigned fresh = 4;

    // Each side owns one slot outright and swaps it for the third.
    std::array<Record, 3> slots{};
    unsigned writerSlot = 0;
    unsigned readerSlot = 1;
    std::atomic<unsigned> spareSlot{2};
};

} // namespace velvane
