#pragma once

// A box-shaped room heard through two microphones: the source's mirror images in the walls give way to
// noise of the same power, and each band of the result then dies at its own rate.

#include "content/Recipe.h"

namespace velvane
{

/** The WAV file. */
juce::MemoryBlock makeRoom(const RecipeSection& recipe);

} // namespace velvane
