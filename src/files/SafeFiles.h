#pragma once

// Writing the user's files without ever losing one.

#include <juce_core/juce_core.h>

namespace velvane
{

/** Writes beside the file, then renames over it. When that fails, the old file is as it was. The folder
    must exist. */
bool replaceFile(const juce::File& file, const juce::MemoryBlock& data);

/** True when the name, with an extension added, is one plain file on every platform, and holds no control
    or format character, which would hide or turn round what it shows. */
bool isPortableFileName(const juce::String& name);

} // namespace velvane
