/*
 * Composes the still art of a component tree into one picture at canvas resolution and paints that
 * picture back at window size. The composition fills the canvas, lets the delegate draw, then
 * walks the visible children depth first, so later art covers earlier art. Each element draws its
 * picture, its extras and its label, in that order. Positions add up in window pixels on the way
 * down and are scaled just before an element draws.
 */
#include "kit/MVBackground.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float labelPadding = 5.0f; // canvas pixels, added to the font's height

/** A label hugs its control, except at a corner, where it lines up with the control's edge. */
juce::Justification labelJustification(Placement placement)
{
    using Flags = juce::Justification;
    const auto direction = directionOf(placement);
    // Beside the control the sign flips: a label with direction (1, 0) is set to the left of its
    // box, next to the control. With direction (1, 1) it is set to the right, as getLabelArea()
    // puts the box's right edge on the control's.
    const float side = direction.y == 0.0f ? -direction.x : direction.x;
    return (side < 0.0f   ? Flags::left
            : side > 0.0f ? Flags::right
                          : Flags::horizontallyCentred) |
           (direction.y < 0.0f   ? Flags::bottom
            : direction.y > 0.0f ? Flags::top
                                 : Flags::verticallyCentred);
}

void renderChildren(juce::Component& parent, juce::Point<int> parentCorner, MVDynamicImage& canvas)
{
    const auto children = parent.getChildren();
    for (auto* child : children)
    {
        // This leaves out everything below the hidden child, too.
        if (!child->isVisible())
            continue;

        const auto corner = parentCorner + child->getPosition();
        if (auto* const element = dynamic_cast<MVBackgroundElement*>(child))
        {
            // A child at (10, 20) in a parent at (5, 5) has its corner at (15, 25) in the window
            // and (30, 50) on the canvas.
            const auto onCanvas = corner.toFloat() * artScale;
            element->renderBackground(*child, onCanvas.x, onCanvas.y, canvas);
        }

        // Tested only after the child has drawn, so a layer's own art still lands on this canvas
        // and just its children stay out.
        if (dynamic_cast<MVBackgroundLayer*>(child) == nullptr)
            renderChildren(*child, corner, canvas);
    }
}

} // namespace

MVDynamicImage::MVDynamicImage(float width, float height)
{
    // Fractions are cut off: a width of 100.3 gives 200 pixels, and one of 0.4 gives none, which
    // leaves the image null.
    const auto pixels = (juce::Point(width, height) * artScale).toInt();
    if (pixels.x > 0 && pixels.y > 0)
        image = juce::Image(juce::Image::ARGB, pixels.x, pixels.y, true);
}

void MVBackgroundElement::setBackground(const juce::Image& newImage, const juce::String& newLabel,
                                        const TextStyle& style)
{
    setBackgroundImage(newImage);
    label = newLabel;
    labelStyle = style;
}

void MVBackgroundElement::setBackgroundImage(const juce::Image& newImage)
{
    // Each call resets the drawn size to the picture's own, so a different size must be set
    // afterwards.
    image = newImage;
    imageWidth = static_cast<float>(image.getWidth());
    imageHeight = static_cast<float>(image.getHeight());
}

void MVBackgroundElement::renderBackground(juce::Component& self, float x, float y, MVDynamicImage& canvas)
{
    juce::Graphics g(canvas.image);
    // Only the size counts for the picture and label, as the bounds' position is relative to the
    // parent; they use the canvas position instead.
    const auto area = self.getBounds().toFloat() * artScale;
    drawBackgroundImage(g, area, {x, y});
    drawBackgroundExtras(g, area, {x, y});
    drawBackgroundLabel(g, area, {x, y});
}

void MVBackgroundElement::drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                                              juce::Point<float> position)
{
    // The picture is centred on the control and may reach beyond it: one of 100 by 60 on a control
    // of 80 by 40 at (30, 50) starts at (20, 40).
    drawStretchedImage(
        g, image, area.withPosition(position + imageOffset).withSizeKeepingCentre(imageWidth, imageHeight));
}

void MVBackgroundElement::drawBackgroundLabel(juce::Graphics& g, juce::Rectangle<float> area,
                                              juce::Point<float> position)
{
    if (label.isEmpty())
        return;

    g.setFont(labelStyle.font);
    g.setColour(labelStyle.textColour);
    g.drawText(label, getLabelArea(area, position), labelJustification(labelStyle.placement));
}

juce::Rectangle<float> MVBackgroundElement::getLabelArea(juce::Rectangle<float> area,
                                                         juce::Point<float> position) const
{
    if (label.isEmpty())
        return {};

    const juce::Rectangle box(labelStyle.font.getStringWidthFloat(label),
                              labelStyle.fontHeight + labelPadding);
    const auto direction = directionOf(labelStyle.placement);
    const float beside = direction.y == 0.0f ? box.getWidth() : -box.getWidth();
    const juce::Point reach(area.getWidth() + beside, area.getHeight() + box.getHeight());
    // For a control 100 wide and a box 40 wide, direction (1, 0) moves the centre by 70, so the
    // box starts at the control's edge. Direction (1, 1) moves it sideways by 30, so the right
    // edges meet.
    return box.withCentre(area.withPosition(position).getCentre() + direction * reach / 2.0f +
                          labelStyle.offset);
}

void MVBackground::compose(juce::Component& owner, float width, float height)
{
    canvas = MVDynamicImage(width, height);
    if (canvas.image.isNull())
        return;

    {
        // The block ends this scaled context before the elements open their own, which work in
        // canvas pixels.
        juce::Graphics g(canvas.image);
        g.fillAll(fillColour);
        g.addTransform(juce::AffineTransform::scale(artScale));
        if (delegate != nullptr)
            delegate->drawBackground(g, width, height);
    }

    renderChildren(owner, {}, canvas);
}

void MVBackground::paint(juce::Graphics& g, juce::Rectangle<int> bounds) const
{
    drawStretchedImage(g, canvas.image, bounds.toFloat());
}

} // namespace velvane
