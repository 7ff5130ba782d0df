#pragma once

// What the user sets for every project alike, which is only the window's zoom. It lies in the data folder
// and is not written until a value changes.

#include <juce_data_structures/juce_data_structures.h>

namespace velvane
{

class SettingsFile
{
public:
    SettingsFile(const juce::String& product, const juce::String& maker);

    /** Never null. */
    juce::PropertiesFile* properties() { return &file; }

private:
    juce::PropertiesFile file;
};

} // namespace velvane
