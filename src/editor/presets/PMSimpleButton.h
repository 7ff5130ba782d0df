#pragma once

// The browser's picture button. Give it pictures and a delegate with setImages or setBrowserArt.

#include "kit/MVPressable.h"

namespace velvane
{

class PMSimpleButton final : public MVPressable
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void simpleButtonClicked(PMSimpleButton* button) = 0;
    };

    /** The text names the button, and is drawn when it has no default picture. */
    explicit PMSimpleButton(const juce::String& text);

    /** The pictures are centred at the given size; a size of 0 fills the button. */
    void setImages(const juce::Image& newDefault, const juce::Image& newPressed,
                   const juce::Image& newInactive, Delegate* newDelegate, juce::Point<float> newDrawSize);

    /** Takes the compiled-in pictures <name>_default, _pressed and, if there is one, _inactive. They are
        drawn at half their pixel size, which becomes the button's own. */
    void setBrowserArt(const juce::String& name, Delegate* newDelegate);

    void setActive(bool shouldBeActive);
    bool isActive() const { return active; }

    void paint(juce::Graphics& g) override;

private:
    bool takesClicks() const override { return active; }
    void released(juce::Point<int> position) override;
    void paintText(juce::Graphics& g) const;

    juce::Image defaultImage, pressedImage, inactiveImage;
    juce::Point<float> drawSize;
    Delegate* delegate = nullptr;
    bool active = true;
};

} // namespace velvane
