#pragma once

// A framed panel that shows over a host component, on a plate that dims the host and closes the popup when
// it is clicked. Call setup() once and give it bounds in the host; then show() and hide() it at will.

#include "kit/MVBackground.h"

namespace velvane
{

class MVPlateView : public juce::Component
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void plateClicked(MVPlateView* plate) = 0;
    };

    void mouseDown(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;

    Delegate* delegate = nullptr;
    juce::Colour colour{0x7f000000};
};

class MVPopupView : public juce::Component,
                    public MVBackgroundLayer,
                    public MVPlateView::Delegate,
                    public MVBackground::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void popupClosed(MVPopupView* popup) = 0;
    };

    /** The centre colour counts only if there is no frame picture. The delegate may be null. */
    void setup(juce::Component* newHost, const juce::Image& frame, Delegate* newDelegate,
               juce::Colour plateColour, juce::Colour newCentreColour);

    /** The picture's quarters become the corners, its middle rows and columns the edges, and its middle
        pixel the colour inside. */
    void setScale9Image(const juce::Image& frame);

    virtual void show();
    virtual void hide();

    void plateClicked(MVPlateView*) override { hide(); }
    void drawBackground(juce::Graphics& g, float width, float height) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    MVPlateView plate;
    juce::Colour centreColour;
    float cornerWidth = 0.0f, cornerHeight = 0.0f; // in window pixels

protected:
    MVBackground background;

private:
    juce::Component* host = nullptr;
    Delegate* delegate = nullptr;
    bool hasFrame = false;
    juce::Image topLeft, topEdge, topRight, leftEdge, rightEdge, bottomLeft, bottomEdge, bottomRight;
};

} // namespace velvane
