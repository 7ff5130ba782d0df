#pragma once

// A row or column of picture buttons, one of them selected, spread evenly over a parameter's 0..1. Bind
// it, add the buttons, then call updateSelectionFromDelegate().

#include "kit/MVBackground.h"
#include "kit/MVParameterComponent.h"
#include "kit/MVPressable.h"

#include <array>

namespace velvane
{

class MVRadioButtonDelegate
{
public:
    virtual ~MVRadioButtonDelegate() = default;

    virtual void radioButtonClicked(int index) = 0;
    virtual void radioButtonMouseEnter(int /*index*/) {}
    virtual void radioButtonMouseExit(int /*index*/) {}
};

class MVRadioButtons : public MVParameterComponent, public MVRadioButtonDelegate, public MVBackgroundElement
{
public:
    static constexpr int maxButtons = 10;

    class RadioButton : public MVPressable, public MVBackgroundElement
    {
    public:
        void mouseEnter(const juce::MouseEvent&) override;
        void mouseExit(const juce::MouseEvent&) override;
        void paint(juce::Graphics& g) override;

        MVRadioButtonDelegate* delegate = nullptr;
        juce::Image normalImage, selectedImage, pressedImage;
        int index = 0;
        bool selected = false, hover = false;
        float width = 0.0f, height = 0.0f, spacing = 0.0f;

        // For a button without a picture.
        juce::String caption; // a letter if empty
        juce::Font font;
        juce::Colour textColour, textSelectedColour, textHoverColour;
        juce::Colour backgroundColour, backgroundSelectedColour, backgroundHoverColour;
        juce::Justification justification = juce::Justification::centred;
        bool underlineSelected = false;

    private:
        void released(juce::Point<int> position) override;
        void drawFallback(juce::Graphics& g) const;
    };

    /** Returns false, and adds nothing, if the row is full. */
    bool addButton(const juce::Image& normal, const juce::Image& selected, const juce::Image& pressed,
                   float width, float height, float spacing);

    /** Returns the index of the button that is now selected. */
    int updateSelectionFromDelegate();

    void radioButtonClicked(int index) override;
    void resized() override;

    bool vertical = false;
    std::array<RadioButton, maxButtons> buttons;
    int count = 0; // how many of them are in use

private:
    int indexForValue() const;
    void showValue() override;
};

} // namespace velvane
