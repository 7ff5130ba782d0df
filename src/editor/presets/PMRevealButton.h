#pragma once

// The preset bar: the current preset's name between two arrows. A click on the name opens the browser.

#include "core/PresetLibrary.h"
#include "editor/presets/PMSimpleButton.h"
#include "editor/presets/PresetBrowserStyle.h"

namespace velvane
{

class PMRevealButton final : public MVPressable, private PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void revealButtonClicked() = 0;
        virtual void nextPresetRequested() = 0;
        virtual void previousPresetRequested() = 0;
        virtual bool canGoToNextPreset() const = 0;
        virtual bool canGoToPreviousPreset() const = 0;
    };

    PMRevealButton(Delegate& delegate, const PresetBrowserStyle& style);

    /** Also asks the delegate which of the arrows lead anywhere. */
    void setPreset(const PresetInfo& newPreset);
    const PresetInfo& getPreset() const { return preset; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void released(juce::Point<int> position) override;
    void simpleButtonClicked(PMSimpleButton* button) override;

    Delegate& delegate;
    PresetBrowserStyle style;
    PresetInfo preset;
    PMSimpleButton previousButton{"Previous"}, nextButton{"Next"};
};

} // namespace velvane
