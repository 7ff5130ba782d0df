#pragma once

// A loudspeaker as a chain of second-order sections. Each is minimum-phase, so the whole is too: it
// answers at once, and the two sides of a stereo pair stay in step when they are summed.

#include "content/Recipe.h"

namespace velvane
{

/** The WAV file. With a spread of 0 its channels are equal. */
juce::MemoryBlock makeCabinet(const RecipeSection& recipe, int fileBytes, double spreadDb);

} // namespace velvane
