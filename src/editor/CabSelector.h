#pragma once

// The cabinet's switch, its size, mono or stereo, and a picture of it. Size and variant are no host
// parameters: together they choose straight in the processor, and showState() makes them follow it.

#include "editor/ControlBuilder.h"
#include "kit/MVList.h"
#include "kit/MVListButton.h"

namespace velvane
{

class ElectricPianoAudioProcessor;

class CabSelector final : public juce::Component, public MVBackgroundElement, public MVList::Delegate
{
public:
    /** The list of sizes opens over the editor. The archive must outlive the selector. */
    void build(AssetArchive& newArchive, juce::Component* editor, MVParameterDelegate* delegate,
               ElectricPianoAudioProcessor* newProcessor);

    void showState();

    void paint(juce::Graphics& g) override;
    void resized() override;
    void drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float>, juce::Point<float> position) override;
    void listItemSelected(MVList* list, MVListItem* item) override;

private:
    void addVariantButton(const ControlBuilder& builder, MVButton& button, bool stereo, Bounds bounds);
    void storeCabinet(int size, bool stereo);
    void updateStereoButtons();
    void updateCabinetImage(int cabinetIndex);

    ElectricPianoAudioProcessor* processor = nullptr;
    AssetArchive* archive = nullptr;

    juce::Image cabinetImage;
    MVButton monoButton, stereoButton;
    bool stereoFlag = false;
    DropdownButton sizeButton;
    FullList sizeList;
    MVCheckbox bypassToggle;
};

} // namespace velvane
