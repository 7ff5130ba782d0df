/*
 * Draws pictures stretched or turned into a target rectangle, and a plain rounded plate with a
 * caption for controls without art. Both picture functions set the context's opacity on each
 * drawing and leave it set afterwards.
 */
#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float plainCornerSize = 3.0f;
const juce::Colour plainBodyColour{0xa0222222}, plainPressedBodyColour{0x80222222};
const juce::Colour plainCaptionColour{0xf0ffffff}, plainPressedCaptionColour{0xf0f0f0f0};

} // namespace

void drawStretchedImage(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target,
                        float opacity)
{
    if (image.isNull() || target.isEmpty())
        return;

    g.setOpacity(opacity);
    g.drawImage(image, target);
}

void drawRotatedImage(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target,
                      float opacity, float angleRadians)
{
    if (image.isNull())
        return;

    const auto source = image.getBounds().toFloat();
    g.setOpacity(opacity);
    // The steps apply in this order: the turn is about the picture's own centre, the scale works
    // from the origin, and the move comes last, so that the scale cannot shift the target's
    // position. A picture 100 wide for a target 50 wide is scaled by 0.5 both ways, whatever the
    // target's height.
    g.drawImageTransformed(
        image, juce::AffineTransform::rotation(angleRadians, source.getCentreX(), source.getCentreY())
                   .scaled(target.getWidth() / source.getWidth())
                   .translated(target.getPosition()));
}

void drawPlainButton(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& caption,
                     bool isBodyPressed, bool isCaptionPressed)
{
    g.setColour(isBodyPressed ? plainPressedBodyColour : plainBodyColour);
    g.fillRoundedRectangle(area, plainCornerSize);
    g.setColour(isCaptionPressed ? plainPressedCaptionColour : plainCaptionColour);
    g.drawText(caption, area, juce::Justification::centred);
}

} // namespace velvane
