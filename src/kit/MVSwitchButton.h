#pragma once

// An on/off picture that flips on each click and tells its delegate, then `onToggle`.

#include "kit/MVBackground.h"
#include "kit/MVPressable.h"

#include <functional>

namespace velvane
{

class MVSwitchButton : public MVPressable, public MVBackgroundElement
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void switchToggled(MVSwitchButton* button, bool on) = 0;
    };

    void paint(juce::Graphics& g) override;

    std::function<void(MVSwitchButton*, bool)> onToggle;
    Delegate* delegate = nullptr;
    juce::Image onImage, offImage, pressedImage;
    juce::String onCaption{"On"}, offCaption{"Off"}; // of the fallback drawing
    bool on = false;

protected:
    virtual void drawFallback(juce::Graphics& g);

private:
    void released(juce::Point<int> position) override;
};

} // namespace velvane
