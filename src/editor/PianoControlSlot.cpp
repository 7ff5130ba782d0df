/*
 * Keeps one main control in line with the chosen piano's skin. setup() stores the parameter,
 * caption, font and delegate, and applyLayout(), which needs them, builds a fresh knob or fader
 * for each skin and puts it into the editor. The parameter's value is read back from the delegate,
 * so it outlives the control that showed it.
 */
#include "editor/PianoControlSlot.h"

#include "editor/ControlBuilder.h"
#include "kit/Drawing.h"
#include "kit/MVSlider.h"

namespace velvane
{
namespace
{

using Type = PianoControlSkin::Type;

constexpr float captionHeight = 12.0f, captionKerning = 0.02f;
constexpr float knobCaptionGap = 8.0f, faderCaptionGap = 4.0f;

juce::Point<float> sizeOf(Type type, const juce::Image& front, const juce::Image& back)
{
    if (front.isNull())
        return {};

    auto size = windowBoundsOf(front).getBottomRight();
    // A fader needs room for its handle as well as its track: a handle 20 high and a track window
    // 100 high make 120.
    if (type == Type::verticalSlider)
        size.y += windowBoundsOf(back).getHeight();
    else if (type == Type::horizontalSlider)
        size.x += static_cast<float>(back.getWidth()); // not halved: the packs are drawn to suit
    return size;
}

} // namespace

void PianoControlSlot::setup(AssetArchive& archive, Parameter newParameter, const juce::String& newCaption,
                             MVParameterDelegate* newDelegate)
{
    parameterIndex = indexOf(newParameter);
    caption = newCaption;
    delegate = newDelegate;
    captionFont = loadFont(archive, regularFontFile, captionHeight, captionKerning);
}

void PianoControlSlot::applyLayout(const PianoControlSkin& skin, juce::Component& editor,
                                   juce::Colour captionColour, float fontSize)
{
    const juce::Image front = skin.front, back = skin.back;
    const bool isKnob = skin.type == Type::knob;

    // The new control takes the old one's depth, or it would show through a popup that is open.
    const int depth = editor.getIndexOfChildComponent(control.get());

    control =
        isKnob ? createKnob(front, back) : createFader(front, back, skin.type == Type::horizontalSlider);
    control->label = caption;
    control->labelStyle =
        TextStyle(captionColour, fontSize, captionFont)
            .withOffset({skin.titleOffsetX, skin.titleOffsetY + (isKnob ? knobCaptionGap : faderCaptionGap)});
    // A new control knows nothing of the parameter's state, so it is given the current value
    // before it is shown.
    control->setValue(delegate->getParameterValue(parameterIndex));
    controlSize = sizeOf(skin.type, front, back);

    editor.addAndMakeVisible(*control, depth);
}

std::unique_ptr<MVContinuousControl> PianoControlSlot::createKnob(const juce::Image& front,
                                                                  const juce::Image& back) const
{
    auto knob = std::make_unique<MVImageKnob>();
    knob->setParameterIndex(parameterIndex);
    knob->setDelegate(delegate);
    knob->frontImage = front;
    knob->setBackgroundImage(back);
    return knob;
}

std::unique_ptr<MVContinuousControl>
PianoControlSlot::createFader(const juce::Image& front, const juce::Image& back, bool horizontal) const
{
    const auto handle = windowBoundsOf(front);
    const auto track = windowBoundsOf(back);

    auto fader = std::make_unique<MVSlider>();
    // The last argument is the track's thickness, so it is the side that lies across the direction
    // of travel.
    fader->setup(parameterIndex, delegate, front, static_cast<int>(handle.getWidth()),
                 static_cast<int>(handle.getHeight()), horizontal, back,
                 horizontal ? track.getHeight() : track.getWidth());
    return fader;
}

} // namespace velvane
