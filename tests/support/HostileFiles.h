#pragma once

// Files that once broke a reader, and data folders laid out to break one: what a damaged download or a
// stranger's pack may hand the plug-in.

#include "support/DataFolder.h"
#include "support/InstrumentParts.h"

#include <chrono>
#include <functional>
#include <vector>

namespace velvane::test
{

/** Each file in one folder of tests/fixtures/reproducers, whose README says what each is fed to. */
std::vector<juce::MemoryBlock> reproducers(const juce::String& folder);

/** Ends the program, as a failure, when the work is not done within the limit: a test that hangs would
    stop the whole run. The limit is no measure of speed. */
void finishesWithin(std::chrono::seconds limit, const std::function<void()>& work);

#if !JUCE_WINDOWS

/** FIFOs named like a pack, a folder pack's model, a preset, an instrument and the settings; links to
    /dev/zero as a pack, a model, a preset, an instrument and the window's art; and a folder pack "Linked"
    whose model and a sub-folder link out of it, while another link leads to its own menu picture. Beside
    them lie a good pack "Good" and a good preset "Good". */
void layOutHostileFiles(const ScratchDataFolder& data);

#endif

} // namespace velvane::test
