#pragma once

// Art that stands still is drawn once, into one picture, so that a repaint costs that picture and the
// moving parts. The owner calls compose() whenever its size, art or captions change and paint() from its
// own paint(); components below it contribute by being an MVBackgroundElement.

#include "kit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

/** A transparent canvas with two pixels for each of the window's, whose size it is given in. */
struct MVDynamicImage
{
    MVDynamicImage() = default;
    MVDynamicImage(float width, float height);

    juce::Image image;
};

/** Marks a component that composes a background of its own: its children are left out of its owner's. */
class MVBackgroundLayer
{
public:
    virtual ~MVBackgroundLayer() = default;
};

/** Mixed into a component that has still art or a caption. Everything here is in canvas pixels: `area`
    gives the component's size, and `position` its corner on the canvas. */
class MVBackgroundElement
{
public:
    virtual ~MVBackgroundElement() = default;

    void setBackground(const juce::Image& newImage, const juce::String& newLabel, const TextStyle& style);
    void setBackgroundImage(const juce::Image& newImage);

    void renderBackground(juce::Component& self, float x, float y, MVDynamicImage& canvas);

    virtual void drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                                     juce::Point<float> position);
    virtual void drawBackgroundExtras(juce::Graphics&, juce::Rectangle<float>, juce::Point<float>) {}
    virtual void drawBackgroundLabel(juce::Graphics& g, juce::Rectangle<float> area,
                                     juce::Point<float> position);
    virtual juce::Rectangle<float> getLabelArea(juce::Rectangle<float> area,
                                                juce::Point<float> position) const;

    TextStyle labelStyle{juce::Colour(0xff020202), 18.0f, juce::Font()};
    juce::Image image;
    juce::String label;
    juce::Point<float> imageOffset;
    float imageWidth = 0.0f, imageHeight = 0.0f;
};

class MVBackground
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;

        /** The owner's own art, under every element's. Draws in window pixels. */
        virtual void drawBackground(juce::Graphics& g, float width, float height) = 0;
    };

    void compose(juce::Component& owner, float width, float height);

    /** Null before the first composition. */
    const juce::Image& result() const { return canvas.image; }

    /** Stretches the result over the owner's bounds. */
    void paint(juce::Graphics& g, juce::Rectangle<int> bounds) const;

    Delegate* delegate = nullptr;
    juce::Colour fillColour{0xff7f7f7f};

private:
    MVDynamicImage canvas;
};

} // namespace velvane
