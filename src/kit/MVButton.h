#pragma once

// A push button made of pictures. A click, which is a release over the button, goes to the delegate and
// then to `onClick`.

#include "kit/MVBackground.h"
#include "kit/MVPressable.h"

#include <functional>

namespace velvane
{

class MVButton : public MVPressable, public MVBackgroundElement
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void buttonClicked(MVButton* button) = 0;
    };

    /** The size is in window pixels; the picture is centred. None of the three setters repaints. */
    void setImages(const juce::Image& normal, float width, float height,
                   const juce::Image& whilePressed = {});

    /** Draws it at half its pixel size. */
    void setImage(const juce::Image& normal);
    void setPressedImage(const juce::Image& whilePressed);

    void paint(juce::Graphics& g) override;

    std::function<void(MVButton*)> onClick;
    Delegate* delegate = nullptr;
    juce::Image normalImage, pressedImage, inactiveImage;
    float drawWidth = 0.0f, drawHeight = 0.0f;
    bool hasPressedImage = false;
    bool showCaption = true; // of the fallback drawing
    bool active = true;      // cleared to show the button as the chosen one, which takes no clicks

protected:
    virtual void drawFallback(juce::Graphics& g);

private:
    bool takesClicks() const override { return isEnabled() && active; }
    void released(juce::Point<int> position) override;
};

} // namespace velvane
