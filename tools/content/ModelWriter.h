#pragma once

#include "voice/PianoModel.h"

#include <juce_core/juce_core.h>

namespace velvane
{

/** The full blob, with every optional section. */
juce::MemoryBlock writeModelBlob(const PianoModel& model);

} // namespace velvane
