/*
 * Lets the user pick a cabinet by size and by mono or stereo, and shows its picture. The
 * processor's one cabinet index is the only lasting state: a click on a variant or a list item
 * goes through storeCabinet(), which writes the index and then calls showState() to read it back
 * into the list, the buttons and the picture. build() has to come before these, as it sets the
 * processor and archive pointers they use.
 */
#include "editor/CabSelector.h"

#include "core/ElectricPianoAudioProcessor.h"
#include "editor/PianoUISetup.h"
#include "kit/Drawing.h"
#include "resources/EmbeddedResources.h"

namespace velvane
{
namespace
{

// The processor counts its cabinets as the pictures are listed: each size in mono, then in stereo.
constexpr int variantsPerSize = 2;
// Indexed straight by the processor's cabinet index, so a change of order here would show the
// wrong picture.
constexpr std::array cabinetImageNames{"cab_sm_mono.png",   "cab_sm_stereo.png",   "cab_md_mono.png",
                                       "cab_md_stereo.png", "cab_lg_mono.png",     "cab_lg_stereo.png",
                                       "cab_hifi_mono.png", "cab_hifi_stereo.png", "cab_toy_mono.png",
                                       "cab_toy_stereo.png"};

namespace layout
{
const Bounds bypassToggle{15, 12, 26, 18};
const Bounds sizeButton{9, 36, 142, 24};
const Bounds monoButton{148, 73, 24, 24};
const Bounds stereoButton{148, 101, 24, 24};

// Relative to the selector, although the list itself is placed in the editor's coordinates;
// resized() adds the two.
constexpr juce::Point sizeList{10, 64};
constexpr int sizeListWidth = 140;
constexpr float cabinetLeft = 8.0f;

/** In canvas pixels: a hairline from the list's button round to the two variants. */
const std::array<Bounds, 2> connectors{{{306, 96, 14, 1}, {320, 96, 1, 46}}};
} // namespace layout

} // namespace

void CabSelector::build(AssetArchive& newArchive, juce::Component* editor, MVParameterDelegate* delegate,
                        ElectricPianoAudioProcessor* newProcessor)
{
    archive = &newArchive;
    processor = newProcessor;
    const ControlBuilder builder{*archive, delegate};

    PianoUISetup::buildNiceList(*archive, sizeList, sizeButton, cabinetSizeNames, this, editor, this, true);
    sizeButton.setBounds(layout::sizeButton);

    builder.bypassSwitch(bypassToggle, Parameter::cabinetBypass, "toggle_cab");
    addAt(*this, bypassToggle, layout::bypassToggle);

    addVariantButton(builder, monoButton, false, layout::monoButton);
    addVariantButton(builder, stereoButton, true, layout::stereoButton);
}

void CabSelector::addVariantButton(const ControlBuilder& builder, MVButton& button, bool stereo,
                                   Bounds bounds)
{
    const juce::String art = stereo ? "btn_stereo" : "btn_mono";
    // The size is read from the list at the moment of the click, so the button changes the variant
    // and keeps the size.
    builder.iconButton(button, builder.image(art + "_default.png"), {},
                       [this, stereo] { storeCabinet(sizeList.getSelectedIndex(), stereo); });
    // The chosen variant's button is made inactive, which is why the "_active" art serves as its
    // inactive image.
    button.inactiveImage = builder.image(art + "_active.png");
    addAt(*this, button, bounds);
}

void CabSelector::showState()
{
    // Index 5 gives size 5 / 2 = 2 and remainder 1, so the third size in stereo,
    // "cab_lg_stereo.png".
    const int cabinetIndex = processor->cabinetStage.selectedIndex;
    sizeList.setSelectedIndex(cabinetIndex / variantsPerSize);
    stereoFlag = cabinetIndex % variantsPerSize != 0;

    updateStereoButtons();
    updateCabinetImage(cabinetIndex);
    repaint();
}

void CabSelector::storeCabinet(int size, bool stereo)
{
    // The reverse of the split in showState(): size 2 in stereo gives 2 * 2 + 1 = 5.
    processor->cabinetStage.selectedIndex = size * variantsPerSize + (stereo ? 1 : 0);
    showState();
}

void CabSelector::updateStereoButtons()
{
    // The chosen variant's button is the one that takes no clicks.
    monoButton.active = stereoFlag;
    stereoButton.active = !stereoFlag;
}

void CabSelector::updateCabinetImage(int cabinetIndex)
{
    cabinetImage = loadImage(*archive, cabinetImageNames[static_cast<size_t>(cabinetIndex)]);
}

void CabSelector::listItemSelected(MVList* list, MVListItem* item)
{
    // A new size keeps the variant last shown, since stereoFlag follows the processor's index.
    storeCabinet(item->value, stereoFlag);
    list->hide();
}

void CabSelector::paint(juce::Graphics& g)
{
    // Pictures of different heights all stand on the selector's bottom edge.
    const auto picture = windowBoundsOf(cabinetImage).withX(layout::cabinetLeft);
    drawStretchedImage(g, cabinetImage, picture.withBottomY(static_cast<float>(getHeight())));
}

void CabSelector::resized()
{
    // With the selector at 664, 282 the list goes to 674, 346.
    PianoUISetup::placeNiceList(sizeList, getPosition() + layout::sizeList, layout::sizeListWidth);
}

void CabSelector::drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float>, juce::Point<float> position)
{
    // The position is where this element lies on the background canvas, so the connectors move
    // along with it.
    g.setColour(juce::Colours::black);
    for (const auto& connector : layout::connectors)
        g.fillRect(connector + position.toInt());
}

} // namespace velvane
