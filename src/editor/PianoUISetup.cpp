/*
 * Builds and paints the two kinds of dropdown. Both set the list up first, then add its rows and
 * finally call attachItems(). The text rows draw their own highlight, while the piano cells and
 * the piano button draw just a picture. The heights are worked out from the number of rows, so
 * placing comes after building.
 */
#include "editor/PianoUISetup.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

const juce::Colour buttonTextColour{0xff111111}, highlightColour{0xffebebeb};

constexpr int textRowHeight = 24, pianoRowHeight = 72, pianoColumns = 2;
constexpr float textHeight = 14.0f, highlightCornerSize = 14.0f;
constexpr float pressedTitleOpacity = 0x7f / 255.0f;

/** Both kinds of row paint themselves and take nothing from a style but its icon. */
ListItemStyle rowStyle(const juce::Image& icon = {})
{
    return ListItemStyle(TextStyle(juce::Colours::white, 18.0f, juce::Font()), icon);
}

} // namespace

namespace PianoUISetup
{

class NiceListItem final : public MVListItem
{
public:
    NiceListItem(const char* itemText, int position) : MVListItem(itemText, rowStyle(), position) {}

    void paint(juce::Graphics& g) override
    {
        const auto area = getLocalBounds().toFloat();
        // A pressed row is highlighted in either case; a selected one needs highlightSelected, and
        // otherwise shows by its selectedFont alone.
        if (pressed || (selected && highlightSelected))
        {
            // The outer rows follow the corners of the frame.
            const bool isLast = index == itemCount - 1, isFirst = index == 0 && !isLast;
            // A single row counts as last and not as first, so only its bottom corners are
            // rounded.
            juce::Path shape;
            shape.addRoundedRectangle(0.0f, 0.0f, area.getWidth(), area.getHeight(), highlightCornerSize,
                                      highlightCornerSize, isFirst, isFirst, isLast, isLast);
            g.setColour(highlightColour);
            g.fillPath(shape);
        }

        g.setColour(juce::Colours::black);
        g.setFont(selected ? selectedFont : normalFont);
        g.drawText(text, area, juce::Justification::centred);
    }

    // buildNiceList() fills these in before the row is added to the list.
    bool highlightSelected = false;
    int itemCount = 0;
    juce::Font selectedFont, normalFont;
};

// A cell of the chooser, which shows its state by swapping the whole picture. The piano's id goes
// to the base class in the place where a text row passes its position.
class PianoListItem final : public MVListItem
{
public:
    explicit PianoListItem(const PianoEntry& piano)
        : MVListItem(piano.title, rowStyle(piano.imageTitle), piano.id), menuImage(piano.imageMenu.get()),
          menuSelectedImage(piano.imageMenuSelected.get())
    {
    }

    void paint(juce::Graphics& g) override
    {
        drawStretchedImage(g, selected || pressed ? menuSelectedImage : menuImage,
                           getLocalBounds().toFloat());
    }

private:
    juce::Image menuImage, menuSelectedImage;
};

void buildNiceList(AssetArchive& archive, MVList& list, MVListButton& button,
                   std::span<const char* const> texts, juce::Component* buttonParent, juce::Component* host,
                   MVList::Delegate* delegate, bool highlightSelected)
{
    const auto normalFont = loadFont(archive, regularFontFile, textHeight);
    const auto selectedFont = loadFont(archive, boldFontFile, textHeight);

    button.setImage(loadImage(archive, "btn_dropdown_type_default.png"));
    button.setPressedImage(loadImage(archive, "btn_dropdown_type_disabled.png"));
    button.setStyle(
        {.textColour = buttonTextColour, .textPressedColour = juce::Colours::black, .font = normalFont});
    buttonParent->addAndMakeVisible(button);

    const auto frame = loadImage(archive, "bg_dropdown_scale9.png");
    list.setup({.background = frame, .rowHeight = textRowHeight, .button = &button}, host, delegate);
    // Without the frame picture the popup would have nothing behind its rows, so it gets a plain
    // colour.
    if (frame.isNull())
        list.centreColour = framelessPopupColour;

    for (const char* text : texts)
    {
        // The count before adding is the new row's position: 0, 1, 2 and so on.
        auto item = std::make_unique<NiceListItem>(text, list.getNumItems());
        item->highlightSelected = highlightSelected;
        // Taken from the texts, as the list itself is still growing.
        item->itemCount = static_cast<int>(texts.size());
        item->selectedFont = selectedFont;
        item->normalFont = normalFont;
        list.addItem(std::move(item));
    }
    list.attachItems();
}

void placeNiceList(MVList& list, juce::Point<int> topLeft, int width, int frameOverlap)
{
    // A small frame, or none, must not cost the last row.
    const int margin = std::max(0, static_cast<int>(2.0f * list.cornerWidth) - frameOverlap);
    // A corner width of 20 and an overlap of 25 leave a margin of 15, so five rows get 5 * 24 + 15
    // = 135.
    list.setBounds(topLeft.x, topLeft.y, width, list.getNumItems() * textRowHeight + margin);
}

} // namespace PianoUISetup

void PianoListButton::paint(juce::Graphics& g)
{
    // While pressed, the picture is drawn at 127/255, about half opacity.
    drawStretchedImage(g, icon, getLocalBounds().toFloat(), pressed ? pressedTitleOpacity : 1.0f);
}

void PianoList::build(const PianoLibrary& library, PianoListButton& button, juce::Component* editor,
                      MVList::Delegate* delegate)
{
    setup({.rowHeight = pianoRowHeight, .columns = pianoColumns, .button = &button}, editor, delegate);
    centreColour = juce::Colours::transparentBlack;

    // Of two packs with one title only the first can be loaded, so that is the one to show.
    for (const auto& entry : library.getEntries())
        addItem(std::make_unique<PianoUISetup::PianoListItem>(*library.findById(entry.id)));
    attachItems();
}

void PianoList::placeAbove(juce::Point<int> bottomLeft, int width)
{
    // Rounds up, so that an odd piano gets a row to itself: five give (5 + 1) / 2 = 3 rows, or 216
    // pixels.
    const int height = (getNumItems() + pianoColumns - 1) / pianoColumns * pianoRowHeight;
    setBounds(bottomLeft.x, std::max(0, bottomLeft.y - height), width, height);
}

} // namespace velvane
