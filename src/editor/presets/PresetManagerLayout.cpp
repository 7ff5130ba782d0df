/*
 * Works out where the parts of the open browser lie, and paints its frame, header and list wells.
 * resized and paint both build a Layout from the view's present size, so the child components stay
 * lined up with what is painted behind them. The pictures must be loaded before the first paint,
 * which the view's constructor sees to.
 */
#include "editor/presets/PresetManagerView.h"

#include "editor/presets/BrowserArt.h"
#include "kit/Drawing.h"

namespace velvane
{

namespace
{

const juce::Colour plateColour{0x99000000};
const juce::Colour headerColour{0xff141414};
const juce::Colour listColour{0xff2b2b2b};

// Rows run from top to bottom and columns from left to right, the order in which paintFrame lays
// the cells.
constexpr const char* frameImageNames[3][3] = {{"frame_top_left", "frame_top", "frame_top_right"},
                                               {"frame_left", "frame_centre", "frame_right"},
                                               {"frame_bottom_left", "frame_bottom", "frame_bottom_right"}};

constexpr int noticeHeight = 26, noticeGap = 4, noticeInset = 30;
constexpr int frameCorner = 16;
constexpr int frameShadow = 11;
constexpr int subPanelInset = 13;
constexpr float cornerRadius = 2.0f;

/** Where everything lies in a view of the given size. */
struct Layout
{
    using Area = juce::Rectangle<float>;

    explicit Layout(const juce::Component& view)
        : w(static_cast<float>(view.getWidth())), h(static_cast<float>(view.getHeight()))
    {
    }

    // Each value is computed from those declared above it, so the order of declaration matters. In
    // a view 632 wide, 600 is left between the frame corners, shared as 240 and 360. The bank well
    // then runs from 19 to 269 and the preset well from 276 to 612, which leaves a gap of 7 and a
    // right margin of 20.
    const float w, h;
    const float bankShare = (w - 2 * frameCorner) * 0.4f, presetShare = (w - 2 * frameCorner) * 0.6f;
    const float bankX = 19, presetX = bankShare + 36, listHeight = h - 91;

    const Area header{12, 12, w - 24, 40};
    const Area toolbar{23, 20, w - 45, 24};
    const Area bankCaption{bankX, 60, 41, 7};
    const Area presetCaption{presetX, 60, 30, 7};
    const Area bankWell{bankX, 70, bankShare + 10, listHeight};
    const Area presetWell{presetX, 70, presetShare - 24, listHeight};
    const Area bankScroller{bankX, 71, bankShare + 8, listHeight};
    const Area presetScroller{presetX, 71, presetShare - 26, listHeight};
    const Area notice{noticeInset, h - 56, w - 2 * noticeInset, noticeHeight};
};

// Drops fractions, as component bounds are whole numbers. In a view 633 wide the preset well is
// painted from 276.4, while its scroller starts at 276.
juce::Rectangle<int> truncated(juce::Rectangle<float> area)
{
    return {static_cast<int>(area.getX()), static_cast<int>(area.getY()), static_cast<int>(area.getWidth()),
            static_cast<int>(area.getHeight())};
}

} // namespace

void PresetManagerView::Background::paint(juce::Graphics& g)
{
    g.fillAll(plateColour);
}

void PresetManagerView::loadImages()
{
    bankCaptionImage = loadBrowserImage("caption_banks");
    presetCaptionImage = loadBrowserImage("caption_presets");

    for (size_t row = 0; row < frameImages.size(); ++row)
        std::ranges::transform(frameImageNames[row], frameImages[row].begin(), loadBrowserImage);
}

// With a shadow of 11, a view 632 wide takes clicks from x = 11 to 620. Children are cut off there
// too, so subPanelInset has to stay larger than frameShadow.
bool PresetManagerView::hitTest(int x, int y)
{
    // A click on the frame's shadow goes through to the plate.
    return getLocalBounds().reduced(frameShadow).contains(x, y);
}

void PresetManagerView::resized()
{
    const Layout layout(*this);

    // The background is a child of the host and takes the host's size; the bounds below are
    // relative to this view.
    background.setBounds(host.getLocalBounds());
    panel.setBounds(truncated(layout.toolbar));
    bankScroller.setBounds(truncated(layout.bankScroller));
    presetScroller.setBounds(truncated(layout.presetScroller));
    notice.setBounds(truncated(layout.notice));
    saveAs.setBounds(getLocalBounds().reduced(subPanelInset));
    dialogue.setBounds(getLocalBounds().reduced(subPanelInset));
}

juce::Rectangle<int> PresetManagerView::noticeBelowBar() const
{
    // As wide as in the open browser, so that a file's name shows as much there as here.
    const auto bar = revealButton.getBounds();
    // The bar's centre is kept across, but the height on screen comes from its lower edge: a bar
    // ending at 40 puts the notice at 44.
    return bar.withSizeKeepingCentre(getWidth() - 2 * noticeInset, noticeHeight)
        .withY(bar.getBottom() + noticeGap);
}

void PresetManagerView::paint(juce::Graphics& g)
{
    const Layout layout(*this);

    // The frame comes first because the header and the wells lie on top of its centre picture.
    paintFrame(g);

    juce::Path header;
    // Only the two upper corners are rounded; the header's lower edge is straight.
    header.addRoundedRectangle(layout.header.getX(), layout.header.getY(), layout.header.getWidth(),
                               layout.header.getHeight(), cornerRadius, cornerRadius, true, true, false,
                               false);
    g.setColour(headerColour);
    g.fillPath(header);

    drawStretchedImage(g, bankCaptionImage, layout.bankCaption);
    drawStretchedImage(g, presetCaptionImage, layout.presetCaption);

    g.setColour(listColour);
    g.fillRoundedRectangle(layout.bankWell, cornerRadius);
    g.fillRoundedRectangle(layout.presetWell, cornerRadius);
}

void PresetManagerView::paintFrame(juce::Graphics& g) const
{
    // Four edges bound three cells each way. At a width of 632 they are 0, 16, 616 and 632, so the
    // corners keep their size and the middle takes up the stretch.
    const int xs[] = {0, frameCorner, getWidth() - frameCorner, getWidth()};
    const int ys[] = {0, frameCorner, getHeight() - frameCorner, getHeight()};

    for (size_t row = 0; row < frameImages.size(); ++row)
    {
        for (size_t column = 0; column < frameImages[row].size(); ++column)
        {
            const juce::Rectangle<int> cell({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            drawStretchedImage(g, frameImages[row][column], cell.toFloat());
        }
    }
}

} // namespace velvane
