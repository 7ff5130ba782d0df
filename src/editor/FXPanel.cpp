/*
 * Lays out the three effect rows with their lists, popup buttons and room width slider, and ties
 * them to the plugin. Switches, faders and sliders reach their parameters through the delegate,
 * while a choice in a list is written to the processor. build() has to come first, as it sets the
 * pointers that the other methods use without a check. After that a timer polls the delay's sync
 * value and passes it to the delay popup.
 */
#include "editor/FXPanel.h"

#include "core/ElectricPianoAudioProcessor.h"
#include "editor/PianoUISetup.h"
#include "kit/Drawing.h"
#include "resources/EmbeddedResources.h"

namespace velvane
{
namespace
{

const juce::Colour roomWidthColour{0xff5e8ad7};

namespace layout
{
struct Row
{
    SendEffect effect;
    Bounds toggle;
    juce::Point<float> label;
    Bounds levelFader;
};

// buildRows() and drawBackgroundImage() pair these with the panel's own rows by index, so both
// arrays must keep the same length and order.
const std::array<Row, 3> rows{{
    {reverbEffect, {10, 20, 24, 16}, {41.0f, 22.0f}, {104, 9, 124, 36}},
    {roomEffect, {10, 70, 24, 16}, {41.0f, 72.0f}, {104, 60, 124, 36}},
    {delayEffect, {10, 118, 24, 16}, {41.0f, 120.0f}, {104, 108, 124, 36}},
}};

const Bounds reverbPopupButton{232, 15, 24, 24};
const Bounds delayPopupButton{232, 114, 24, 24};
const Bounds reverbCharacterButton{268, 15, 105, 24};
const Bounds roomTypeButton{268, 66, 105, 24};
const Bounds roomWidthSlider{280, 98, 92, 30};

constexpr juce::Point reverbCharacterList{270, 47}, roomTypeList{270, 95};
constexpr int listWidth = 104;
} // namespace layout

} // namespace

void FXPanel::build(AssetArchive& archive, juce::Component* editor, MVParameterDelegate* newDelegate,
                    ElectricPianoAudioProcessor* newProcessor)
{
    processor = newProcessor;
    delegate = newDelegate;
    const ControlBuilder builder{archive, delegate};

    backgroundImage = builder.image("bg_module_3fx_alt.png");
    buildRows(builder);

    PianoUISetup::buildNiceList(archive, reverbCharacterList, reverbCharacterButton, reverbCharacterNames,
                                this, editor, this, true);
    reverbCharacterButton.setBounds(layout::reverbCharacterButton);
    reverbPopup.build(builder, *editor);
    addPopupButton(builder, reverbPopupButton, reverbPopup, layout::reverbPopupButton);

    PianoUISetup::buildNiceList(archive, roomTypeList, roomTypeButton, roomTypeNames, this, editor, this,
                                true);
    roomTypeButton.setBounds(layout::roomTypeButton);
    setupWidthSlider(builder, roomWidthSlider, Parameter::roomWidth, "room", roomWidthColour);
    addAt(*this, roomWidthSlider, layout::roomWidthSlider);

    delayPopup.build(builder, *editor);
    addPopupButton(builder, delayPopupButton, delayPopup, layout::delayPopupButton);

    // Last, because a tick reads the delegate and the note pictures that delayPopup.build() loads.
    startTimer(tickMs);
}

void FXPanel::buildRows(const ControlBuilder& builder)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto& row = rows[i];
        const auto& plan = layout::rows[i];

        builder.bypassSwitch(row.toggle, plan.effect.bypass);
        addAt(*this, row.toggle, plan.toggle);
        row.labelImage = builder.image(plan.effect.labelFile);
        setupLevelFader(builder, row.levelFader, plan.effect.level, plan.effect.trackFile);
        addAt(*this, row.levelFader, plan.levelFader);
    }
}

void FXPanel::addPopupButton(const ControlBuilder& builder, MVButton& button, MVPopupView& popup,
                             Bounds bounds)
{
    // The callback keeps a reference, so the popup has to live as long as the button; both are
    // members of the panel.
    builder.iconButton(button, builder.image("btn_fx_modal_default.png"),
                       builder.image("btn_fx_modal_active.png"), [&popup] { popup.show(); });
    addAt(*this, button, bounds);
}

void FXPanel::showState()
{
    roomTypeList.setSelectedIndex(processor->roomStage.selectedIndex);
    reverbCharacterList.setSelectedIndex(processor->reverb.presetIndex);
    // Brings the delay popup up to date at once instead of at the next tick.
    timerCallback();
}

void FXPanel::resized()
{
    // The lists lie over the editor, so the panel's position is added: with the panel at (500,
    // 300), the reverb list opens at (770, 347). JUCE does not call resized() for a move alone, so
    // position and size should be set together.
    PianoUISetup::placeNiceList(reverbCharacterList, getPosition() + layout::reverbCharacterList,
                                layout::listWidth);
    PianoUISetup::placeNiceList(roomTypeList, getPosition() + layout::roomTypeList, layout::listWidth);
}

void FXPanel::drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> position)
{
    drawStretchedImage(g, backgroundImage, area.withPosition(position));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& picture = rows[i].labelImage;
        // The label's place is in layout units and is scaled to canvas pixels; the picture keeps
        // its own pixel size.
        drawStretchedImage(g, picture,
                           picture.getBounds().toFloat() + position + layout::rows[i].label * artScale);
    }
}

void FXPanel::listItemSelected(MVList* list, MVListItem* item)
{
    // Any list other than the room's counts as the reverb's, so a third list would need a branch
    // of its own. The room item's value is stored as the index that showState() later selects, so
    // it must match the item's place in the list.
    if (list == &roomTypeList)
        processor->roomStage.selectedIndex = item->value;
    else
        processor->reverb.selectPreset(item->value);

    list->hide();
}

void FXPanel::timerCallback()
{
    delayPopup.showDelaySync(delegate->getParameterValue(indexOf(Parameter::delaySync)));
}

} // namespace velvane
