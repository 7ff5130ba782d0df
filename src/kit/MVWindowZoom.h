#pragma once

// The "Screen Size" choice. The owner builds `list` and `dropdownButton` from `itemTexts`, with this as the
// list's delegate, and then calls applyStoredZoom(). The zoom is JUCE's global scale factor, so all the
// plug-in's windows in one host share it.

#include "kit/MVList.h"

#include <array>

namespace velvane
{

class MVWindowZoom : public MVList::Delegate
{
public:
    static constexpr std::array<const char*, 6> itemTexts{"75%", "100%", "125%", "150%", "175%", "200%"};

    /** Without settings the choice is applied but not remembered. The settings keep a choice themselves. */
    explicit MVWindowZoom(juce::PropertySet* settingsToKeep) : settings(settingsToKeep) {}

    /** The present scale if what is stored is no sensible zoom. */
    float getStoredScale() const;

    /** What the settings hold now. A stored zoom that is none of the steps is applied all the same, while
        the list shows 100%. */
    void applyStoredZoom();

    /** Catches up with a choice made in another window. */
    void showPresentZoom();

    void listItemSelected(MVList*, MVListItem* item) override;

    DropdownButton dropdownButton;
    FullList list;

private:
    void applyScale(float newScale);

    juce::PropertySet* settings;
    float scale = 1.0f;
};

} // namespace velvane
