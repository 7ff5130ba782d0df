/*
 * Turns one section of a bank's recipe into a StateBlob. Each entry of parameterSpecs gets a value
 * from its line or a fallback, which is then normalised, and four further lines choose the piano,
 * reverb, cabinet and room. choose() turns a text into its position in a list, so the order of
 * those lists decides what is stored.
 */
#include "content/sound/PresetRecipe.h"

#include "resources/EmbeddedResources.h"

namespace velvane
{
namespace
{

const juce::StringArray syncNames{"free",          "half",   "dotted quarter", "quarter",
                                  "dotted eighth", "eighth", "eighth triplet", "sixteenth"};

constexpr const char* bypassSuffix = " Bypass";

juce::StringArray listOf(std::span<const char* const> names)
{
    return {names.data(), static_cast<int>(names.size())};
}

juce::StringArray cabinetNames()
{
    juce::StringArray names;
    // Each size takes two places, mono first, so the third size in stereo has index 5.
    for (const juce::String size : cabinetSizeNames)
        names.addArray({size + " mono", size + " stereo"});
    return names;
}

/** The position in `names` of the line's text; without the line, the first. */
int choose(const RecipeSection& section, const char* line, const juce::StringArray& names)
{
    // indexOf() gives -1 for a text that is not in the list, and it minds upper and lower case.
    const int index = section.has(line) ? names.indexOf(section.text(line)) : 0;
    if (index < 0)
        section.fail(juce::String(line) + " must be one of " + names.joinIntoString(", "));
    return index;
}

bool mentionsStage(const RecipeSection& section, const juce::String& stage)
{
    // A line with the stage's bare name is enough, which lets a preset switch a stage on and keep
    // its defaults.
    return section.has(stage) ||
           std::ranges::any_of(parameterSpecs,
                               [&](const ParameterSpec& spec) {
                                   return juce::String(spec.name).startsWith(stage) && section.has(spec.name);
                               });
}

/** In the parameter's own unit. */
float readValue(const RecipeSection& section, const ParameterSpec& spec)
{
    // Without the suffix the toggle's name is that of its stage. A stage that the recipe mentions
    // gets 0, not bypassed, and the others get 1.
    if (spec.kind == ParameterKind::toggle)
        return mentionsStage(section, juce::String(spec.name).replace(bypassSuffix, "")) ? 0.0f : 1.0f;

    if (!section.has(spec.name))
        return spec.defaultValue;

    if (spec.kind == ParameterKind::choice)
        return static_cast<float>(choose(section, spec.name, listOf(spec.choiceTexts)));

    // Written as a name but stored as a position spread over 0 to 1: "quarter" is 3 of 7, about
    // 0.43.
    if (spec.index == indexOf(Parameter::delaySync))
        return static_cast<float>(choose(section, spec.name, syncNames)) /
               static_cast<float>(syncNames.size() - 1);

    const auto value = static_cast<float>(section.number(spec.name));
    if (value < spec.minValue || value > spec.maxValue)
        section.fail(juce::String(spec.name) + " must lie between " + juce::String(spec.minValue) + " and " +
                     juce::String(spec.maxValue));
    return value;
}

} // namespace

StateBlob readPreset(const RecipeSection& section, const juce::StringArray& pianoTitles)
{
    StateBlob state;
    // Values land in the order of parameterSpecs, so a value's place in the state is its place in
    // that table.
    std::ranges::transform(parameterSpecs, state.parameters.begin(),
                           [&](const ParameterSpec& spec)
                           { return toNormalised(spec, readValue(section, spec)); });

    // The piano is stored by a hash of its title and the rest by position, so reordering the
    // pianos leaves this value alone but renaming one changes it.
    state.pianoId = pianoTitles[choose(section, "Piano", pianoTitles)].hashCode();
    state.reverbIndex = choose(section, "Reverb", listOf(reverbCharacterNames));
    state.cabinetIndex = choose(section, "Cabinet", cabinetNames());
    state.roomIndex = choose(section, "Room", listOf(roomTypeNames));

    section.requireAllRead();
    return state;
}

} // namespace velvane
