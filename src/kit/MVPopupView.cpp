#include "kit/MVPopupView.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float framelessCornerSize = 5.0f;
constexpr int edgeSlicePixels = 2;

} // namespace

void MVPlateView::mouseDown(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->plateClicked(this);
}

void MVPlateView::paint(juce::Graphics& g)
{
    g.fillAll(colour);
}

void MVPopupView::setup(juce::Component* newHost, const juce::Image& frame, Delegate* newDelegate,
                        juce::Colour plateColour, juce::Colour newCentreColour)
{
    background.fillColour = juce::Colours::transparentBlack;
    background.delegate = this;
    host = newHost;
    delegate = newDelegate;
    centreColour = newCentreColour;
    setScale9Image(frame);
    plate.delegate = this;
    plate.colour = plateColour;
}

void MVPopupView::setScale9Image(const juce::Image& frame)
{
    hasFrame = frame.isValid();
    if (!hasFrame)
    {
        cornerWidth = cornerHeight = framelessCornerSize;
        return;
    }

    const int w = frame.getWidth() / 2, h = frame.getHeight() / 2;
    cornerWidth = static_cast<float>(w) / artScale;
    cornerHeight = static_cast<float>(h) / artScale;

    topLeft = frame.getClippedImage({0, 0, w, h});
    topRight = frame.getClippedImage({w, 0, w, h});
    bottomLeft = frame.getClippedImage({0, h, w, h});
    bottomRight = frame.getClippedImage({w, h, w, h});
    topEdge = frame.getClippedImage({w - 1, 0, edgeSlicePixels, h});
    bottomEdge = frame.getClippedImage({w - 1, h, edgeSlicePixels, h});
    leftEdge = frame.getClippedImage({0, h - 2, w, edgeSlicePixels});
    rightEdge = frame.getClippedImage({w, h - 1, w, edgeSlicePixels});
    centreColour = frame.getPixelAt(w, h);
}

void MVPopupView::show()
{
    jassert(host != nullptr);
    host->addAndMakeVisible(plate);
    host->addAndMakeVisible(*this);
    resized();
    repaint();
}

void MVPopupView::hide()
{
    auto* const parent = getParentComponent();
    if (parent == nullptr)
        return;

    parent->removeChildComponent(&plate);
    parent->removeChildComponent(this);
    if (delegate != nullptr)
        delegate->popupClosed(this);
}

void MVPopupView::drawBackground(juce::Graphics& g, float width, float height)
{
    if (!hasFrame)
    {
        g.fillAll(centreColour);
        return;
    }

    const float c = cornerWidth;
    const auto inside = juce::Rectangle(width, height).reduced(c);
    const float right = width - c, bottom = height - c;

    drawStretchedImage(g, topLeft, {0.0f, 0.0f, c, c});
    drawStretchedImage(g, topEdge, {c, 0.0f, inside.getWidth(), c});
    drawStretchedImage(g, topRight, {right, 0.0f, c, c});
    drawStretchedImage(g, rightEdge, {right, c, c, inside.getHeight()});
    drawStretchedImage(g, bottomRight, {right, bottom, c, c});
    drawStretchedImage(g, bottomEdge, {c, bottom, inside.getWidth(), c});
    drawStretchedImage(g, bottomLeft, {0.0f, bottom, c, c});
    drawStretchedImage(g, leftEdge, {0.0f, c, c, inside.getHeight()});

    g.setColour(centreColour);
    g.fillRect(inside);
}

void MVPopupView::resized()
{
    // show() comes back here, so a popup that is never opened costs no canvas.
    if (host == nullptr || getParentComponent() == nullptr)
        return;

    plate.setBounds(host->getLocalBounds());
    background.compose(*this, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

void MVPopupView::paint(juce::Graphics& g)
{
    background.paint(g, getLocalBounds());
}

} // namespace velvane
