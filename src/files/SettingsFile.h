#pragma once

// What the user sets for every project alike, which is only the window's zoom. It lies in the data folder,
// in JUCE's compressed properties format, but is read by our own code: JUCE's reader trusts the file. One
// that cannot be read counts as absent, and nothing is written until a value changes; then at once, so that
// the other instances find it.

#include <juce_data_structures/juce_data_structures.h>

namespace velvane
{

class SettingsFile : public juce::PropertySet
{
public:
    /** Reads the file, if there is one. */
    explicit SettingsFile(const juce::String& product);
    ~SettingsFile() override;

    /** Takes up what another instance wrote since, unless this one still has a change to write. */
    void reload();

private:
    void propertyChanged() override;
    bool save();

    const juce::File file;
    bool unsaved = false;
};

} // namespace velvane
