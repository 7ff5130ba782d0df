// Makes the reverb characters, the cabinets and the rooms from the recipes in content/spaces.

#include "content/Recipe.h"
#include "effects/reverb/ReverbPreset.h"

namespace velvane
{
namespace
{

juce::MemoryBlock makeReverbPreset(const RecipeSection& recipe)
{
    juce::MemoryOutputStream stream;
    for (const auto& row : reverbParameterTable)
        stream.writeFloat(recipe.has(row.name) ? static_cast<float>(recipe.number(row.name)) : 0.0f);
    stream.writeInt(static_cast<int>(recipe.number("last word")));
    return stream.getMemoryBlock();
}

void makeSpaces(const juce::File& recipes, const juce::File& output)
{
    const auto folder = output.getChildFile("embedded");

    for (const auto& recipe : readRecipe(recipes.getChildFile("spaces/reverbs.txt")))
        writeContentFile(folder.getChildFile(recipe.name + ".drp"), makeReverbPreset(recipe));
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    return velvane::runContentProgram(argc, argv, velvane::makeSpaces);
}
