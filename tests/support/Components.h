#pragma once

// Finding one's way around a window from outside, and letting it catch up.

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace velvane::test
{

/** Everything of that type below `root`, visible or not, from back to front. */
template <typename Type>
std::vector<Type*> findAll(const juce::Component& root)
{
    std::vector<Type*> found;
    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*>(child))
            found.push_back(match);
        std::ranges::copy(findAll<Type>(*child), std::back_inserter(found));
    }
    return found;
}

/** Runs the message loop until what has been posted has arrived, and what that posts in turn. */
inline void deliverMessages()
{
    constexpr int generations = 3;
    for (int i = 0; i < generations; ++i)
    {
        bool arrived = false;
        juce::MessageManager::callAsync([&] { arrived = true; });
        while (!arrived)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }
}

} // namespace velvane::test
