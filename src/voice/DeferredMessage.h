#pragma once

// A line that the audio thread wants on the standard output. Printing locks and may block, so post() only
// counts, and the message thread prints.

#include <juce_events/juce_events.h>

#include <iostream>

namespace velvane
{

class DeferredMessage final : private juce::Timer
{
public:
    explicit DeferredMessage(const char* text) : line(text) {}

    ~DeferredMessage() override
    {
        stopTimer();
        printPending();
    }

    /** No timer runs for a line that cannot come. */
    void setExpected(bool expected) { expected ? startTimer(intervalMs) : stopTimer(); }

    void post() { pending.fetch_add(1, std::memory_order_relaxed); }

private:
    static constexpr int intervalMs = 250;

    void timerCallback() override { printPending(); }

    void printPending()
    {
        for (auto count = pending.exchange(0); count > 0; --count)
            std::cout << line;
    }

    const char* const line;
    std::atomic<unsigned> pending{0};
};

} // namespace velvane
