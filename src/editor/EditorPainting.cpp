/*
 * Paints the window in layers: a plain fill, the piano's art, a tint over the middle band, then a
 * composed background with stripes, logo, preset bar and captions. The background is composed
 * again only when marked stale. The piano's art comes from bandCanvas while it stands still and
 * straight from the animator during a fade; the end of each fade or cut renews that canvas.
 */
#include "editor/ElectricPianoAudioProcessorEditor.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

using Area = juce::Rectangle<float>;

namespace layout
{
const Area band{0, 283, 1024, 128};
const Area logo{935, 5, 84, 82};
const Area presetBar{385, 16, 256, 40};

const std::array<std::pair<const char*, Area>, 3> captions{{
    {"Model", {156, 294, 80, 20}},
    {"EQ", {453, 294, 80, 20}},
    {"Cabinet", {709, 294, 80, 20}},
}};

// It lies at the origin because the rotation turns about that point.
const Area versionTag{0, 0, 100, 12}; // before it is turned and moved to its corner
constexpr juce::Point versionTagCorner{968.0f, 80.5f};
constexpr float versionTagRadians = -juce::MathConstants<float>::pi / 4;
} // namespace layout

constexpr const char* versionText = "v1.0.0b1";
constexpr float captionHeight = 18.0f, versionTextHeight = 13.0f;

} // namespace

void ElectricPianoAudioProcessorEditor::loadBackgroundArt()
{
    stripesImage = loadImage(archive, "bg_middle_stripes.png");
    logoImage = loadImage(archive, "logo_velvane.png");
    presetBarImage = loadImage(archive, "bg_presets.png");

    background.delegate = this;
    // Transparent, so that the art and the tint painted beneath stay visible.
    background.fillColour = juce::Colours::transparentBlack;
    // Has to be set before the first setState(), whose finish() fills bandCanvas through it.
    bandAnimator.onFinished = [this] { onBandFadeFinished(); };
}

void ElectricPianoAudioProcessorEditor::paint(juce::Graphics& g)
{
    // Composed here rather than in resized(), which one preset can call five times over.
    const auto window = getLocalBounds().toFloat();
    // The exchange clears the mark as it reads it, so a repaint without a new layout reuses the
    // composed picture.
    if (std::exchange(isBackgroundStale, false))
        background.compose(*this, window.getWidth(), window.getHeight());

    g.fillAll(processor.pianoLibrary.getEntries().empty() ? currentPiano().backgroundColour
                                                          : juce::Colours::black);

    if (bandAnimator.isFading())
        bandAnimator.drawPianoBand(g);
    else
        drawStretchedImage(g, bandCanvas, window);

    // Goes over the art but under the stripes and captions. During a fade the colour is a blend of
    // both pianos' colours.
    g.setColour(bandAnimator.getBandColour());
    g.fillRect(layout::band);

    background.paint(g, getLocalBounds());
}

void ElectricPianoAudioProcessorEditor::drawBackground(juce::Graphics& g, float, float)
{
    drawStretchedImage(g, stripesImage, layout::band);
    drawStretchedImage(g, logoImage, layout::logo);
    drawStretchedImage(g, presetBarImage, layout::presetBar);

    g.setFont(loadFont(archive, titleFontFile, captionHeight));
    // The captions take the piano's colour, so a change of piano has to mark the background stale;
    // applyPianoLayout() does so through resized().
    g.setColour(currentPiano().secondaryColour);
    for (const auto& [text, area] : layout::captions)
        g.drawText(text, area, juce::Justification::topLeft);

    drawVersionTag(g);
}

void ElectricPianoAudioProcessorEditor::drawVersionTag(juce::Graphics& g)
{
    // Restores the transform on leaving, so that nothing drawn afterwards is tilted.
    const juce::Graphics::ScopedSaveState upright(g);
    // Turned first and moved second: the tag's top left corner lands on versionTagCorner and the
    // text climbs to the right at 45 degrees.
    g.addTransform(
        juce::AffineTransform::rotation(layout::versionTagRadians).translated(layout::versionTagCorner));
    g.setFont(loadFont(archive, regularFontFile, versionTextHeight));
    g.setColour(juce::Colours::white);
    g.drawText(versionText, layout::versionTag, juce::Justification::centred);
}

void ElectricPianoAudioProcessorEditor::onBandFadeFinished()
{
    // A fresh canvas, or the last piano would show through transparent art.
    bandCanvas = MVDynamicImage(static_cast<float>(getWidth()), static_cast<float>(getHeight())).image;

    juce::Graphics g(bandCanvas);
    // drawPianoBand() works in window coordinates, which this scales to canvas pixels.
    g.addTransform(juce::AffineTransform::scale(artScale));
    // progress is already 0 here, so only the new art leaves a mark.
    bandAnimator.drawPianoBand(g);
}

} // namespace velvane
