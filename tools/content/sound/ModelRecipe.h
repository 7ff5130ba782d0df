#pragma once

// A piano's recipe names the fields of PianoModel, one a line; a field that it leaves out keeps the value
// of the built-in piano. Sections only group the lines for the reader.

#include "voice/PianoModel.h"

#include <juce_core/juce_core.h>

namespace velvane
{

PianoModel readPianoModel(const juce::File& recipe);

} // namespace velvane
