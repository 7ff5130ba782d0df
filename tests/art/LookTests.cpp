/*
 * Checks the pictures and colours of the six pianos that a scan of the factory Pianos folder
 * yields. The fixture scans afresh before each test. One test holds the picture sizes and the
 * kinds of control, the other the opacity and the contrast. Contrast goes from a colour to its
 * luminance, from two luminances to a ratio, and from there pixel by pixel over an area of the
 * picture.
 */
#include "support/DataFolder.h"
#include "voice/PianoLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace velvane::test
{
namespace
{

constexpr double leastTextContrast = 4.5;
const juce::Rectangle<int> backdropPixels{2048, 1152};
const juce::Rectangle<int> chooserPixels{456, 144};
// In the backdrop's own pixels: 1970 + 78 = 2048, so the area reaches its right edge.
const juce::Rectangle<int> versionTagPixels{1970, 60, 78, 80};

double luminanceOf(juce::Colour colour)
{
    // The sRGB curve has to be undone first, for the weights below hold for linear light. They add
    // up to 1, so white gives 1 and black 0.
    const auto linear = [](double c)
    { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.getFloatRed()) + 0.7152 * linear(colour.getFloatGreen()) +
           0.0722 * linear(colour.getFloatBlue());
}

double contrastOf(juce::Colour a, juce::Colour b)
{
    const auto ratio = (luminanceOf(a) + 0.05) / (luminanceOf(b) + 0.05);
    // Taking the larger of the two makes the order of the colours irrelevant: black and white give
    // 1.05 / 0.05 = 21 either way round.
    return std::max(ratio, 1.0 / ratio);
}

template <typename Test>
bool everyPixel(const juce::Image& picture, juce::Rectangle<int> area, Test passes)
{
    const juce::Image::BitmapData pixels(picture, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (!passes(pixels.getPixelColour(x, y)))
                return false;
    return true;
}

class FactoryLooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.scanFolder(data.file("Pianos").getFullPathName());
        // A fatal failure here keeps the test body from running, so no test passes by looping over
        // an empty library.
        ASSERT_EQ(library.getEntries().size(), 6u);
    }

    FactoryDataFolder data;
    PianoLibrary library;
};

TEST_F(FactoryLooks, EveryPianoHasAllItsPicturesAtTwiceTheirSize)
{
    std::set<PianoControlSkin::Type> types;
    for (const auto& piano : library.getEntries())
    {
        SCOPED_TRACE(piano.title);
        EXPECT_TRUE(piano.imageLayer1.get().getBounds() == backdropPixels);
        EXPECT_EQ(piano.imageLayer2.get().getWidth(), backdropPixels.getWidth());
        EXPECT_EQ(piano.imageLayer3.get().getHeight(), backdropPixels.getHeight());
        for (const auto* picture : {&piano.imageTitle, &piano.imageMenu, &piano.imageMenuSelected})
            EXPECT_TRUE(picture->get().getBounds() == chooserPixels);

        for (const auto& skin : piano.skins)
        {
            EXPECT_TRUE(skin.front.get().isValid() && skin.back.get().isValid());
            types.insert(skin.type);
        }
    }
    EXPECT_EQ(types.size(), 3u) << "knobs, vertical faders and a horizontal fader";
}

TEST_F(FactoryLooks, BackdropsAreOpaqueAndTheWindowsTextReadsOnThem)
{
    for (const auto& piano : library.getEntries())
    {
        SCOPED_TRACE(piano.title);
        EXPECT_TRUE(piano.primaryColour.isOpaque() && piano.secondaryColour.isOpaque());
        EXPECT_GE(contrastOf(piano.primaryColour, piano.secondaryColour), leastTextContrast);

        // A juce::Image shares its pixels when copied, so drawing below without createCopy would
        // change the library's own picture.
        auto backdrop = piano.imageLayer1.get().createCopy();
        ASSERT_TRUE(backdrop.getBounds() == backdropPixels);
        // This comes before the edge is drawn, which could cover a transparent pixel.
        EXPECT_TRUE(everyPixel(backdrop, backdropPixels, [](juce::Colour c) { return c.isOpaque(); }));

        const auto edge = piano.imageLayer3.get();
        juce::Graphics(backdrop).drawImageAt(edge, backdrop.getWidth() - edge.getWidth(), 0);
        EXPECT_TRUE(everyPixel(backdrop, versionTagPixels,
                               [](juce::Colour c)
                               { return contrastOf(c, juce::Colours::white) >= leastTextContrast; }));
    }
}

} // namespace
} // namespace velvane::test
