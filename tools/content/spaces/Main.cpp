// Makes the reverb characters, the cabinets and the rooms from the recipes in content/spaces.

#include "content/spaces/Cabinet.h"
#include "content/spaces/Room.h"
#include "effects/reverb/ReverbPreset.h"

namespace velvane
{
namespace
{

juce::MemoryBlock makeReverbPreset(const RecipeSection& recipe)
{
    juce::MemoryOutputStream stream;
    // The table's order is the file's layout, so a line left out still has to write its 0 to keep
    // later values in place.
    for (const auto& row : reverbParameterTable)
        stream.writeFloat(recipe.has(row.name) ? static_cast<float>(recipe.number(row.name)) : 0.0f);
    // An integer behind the floats, and unlike them read without a fallback.
    stream.writeInt(static_cast<int>(recipe.number("last word")));
    return stream.getMemoryBlock();
}

void makeSpaces(const juce::File& recipes, const juce::File& output)
{
    const auto write = [&](const juce::String& name, const juce::MemoryBlock& bytes)
    { writeContentFile(output.getChildFile("embedded").getChildFile(name), bytes); };

    const auto writeCabinet = [&](const RecipeSection& recipe)
    {
        const auto bytes = [&](const char* key) { return static_cast<int>(recipe.number(key)); };
        // A recipe with "bytes" makes a single file with equal channels. Otherwise it needs
        // "mono", "stereo" and "spread", and makes two.
        if (recipe.has("bytes"))
            return write(recipe.name + ".wav", makeCabinet(recipe, bytes("bytes"), 0.0));

        // Both files come from the same recipe and so from the same seed; they differ in size and
        // in spread.
        write(recipe.name + "_Mono.wav", makeCabinet(recipe, bytes("mono"), 0.0));
        write(recipe.name + "_Stereo.wav", makeCabinet(recipe, bytes("stereo"), recipe.number("spread")));
    };

    const auto forEachIn = [&](const char* file, const auto& make)
    {
        for (const auto& recipe : readRecipe(recipes.getChildFile("spaces").getChildFile(file)))
        {
            // make() does the reading, so the check for unread lines can only follow it.
            make(recipe);
            recipe.requireAllRead();
        }
    };

    forEachIn("reverbs.txt",
              [&](const auto& recipe) { write(recipe.name + ".drp", makeReverbPreset(recipe)); });
    forEachIn("rooms.txt", [&](const auto& recipe) { write(recipe.name + ".wav", makeRoom(recipe)); });
    // Passed as it is, because a cabinet chooses its own file names and may write two.
    forEachIn("cabinets.txt", writeCabinet);
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    return velvane::runContentProgram(argc, argv, velvane::makeSpaces);
}
