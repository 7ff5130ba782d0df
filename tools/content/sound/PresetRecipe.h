#pragma once

// One section of a bank's recipe is one preset. content/presets/banks.txt explains the lines.

#include "content/Recipe.h"
#include "core/StateBlob.h"

namespace velvane
{

StateBlob readPreset(const RecipeSection& section, const juce::StringArray& pianoTitles);

} // namespace velvane
