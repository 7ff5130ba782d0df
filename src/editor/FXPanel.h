#pragma once

// The card with a row each for the reverb, the room and the delay. Its two lists are no host parameters:
// they choose straight in the processor, and showState() makes them follow it.

#include "editor/FXPopups.h"
#include "kit/MVList.h"
#include "kit/MVListButton.h"

namespace velvane
{

class ElectricPianoAudioProcessor;

class FXPanel final : public juce::Component,
                      public MVBackgroundElement,
                      public MVList::Delegate,
                      public juce::Timer
{
public:
    /** The popups and the lists open over the editor. */
    void build(AssetArchive& archive, juce::Component* editor, MVParameterDelegate* newDelegate,
               ElectricPianoAudioProcessor* newProcessor);

    void showState();

    void resized() override;
    void drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                             juce::Point<float> position) override;
    void listItemSelected(MVList* list, MVListItem* item) override;

private:
    struct Row
    {
        MVCheckbox toggle;
        juce::Image labelImage;
        FXSlider levelFader;
    };

    void buildRows(const ControlBuilder& builder);
    void addPopupButton(const ControlBuilder& builder, MVButton& button, MVPopupView& popup, Bounds bounds);
    void timerCallback() override;

    ElectricPianoAudioProcessor* processor = nullptr;
    MVParameterDelegate* delegate = nullptr;

    juce::Image backgroundImage;
    std::array<Row, 3> rows;

    DropdownButton reverbCharacterButton, roomTypeButton;
    FullList reverbCharacterList, roomTypeList;
    WidthSliderEx roomWidthSlider;

    MVButton reverbPopupButton, delayPopupButton;
    FXPopupReverb reverbPopup;
    FXPopupDelay delayPopup;
};

} // namespace velvane
