#pragma once

// The window. It keeps no state of its own: all that it shows is read from the processor. Construction and
// layout are in ElectricPianoAudioProcessorEditor.cpp, the art behind the controls in EditorPainting.cpp,
// the way from a control to its parameter in EditorBinding.cpp, and the way back in EditorRefresh.cpp.

#include "core/ElectricPianoAudioProcessor.h"
#include "editor/BGAnimator.h"
#include "editor/BlurrenMeters.h"
#include "editor/CabSelector.h"
#include "editor/FXPanel.h"
#include "editor/Modulators.h"
#include "editor/PianoControlSlot.h"
#include "editor/PianoUISetup.h"
#include "editor/PianoView.h"
#include "editor/SettingsPopup.h"
#include "editor/presets/PresetManagerController.h"
#include "kit/MVTooltip.h"

namespace velvane
{

class ElectricPianoAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                public juce::ChangeListener,
                                                public MVParameterDelegate,
                                                public juce::Timer,
                                                public PresetManagerController::PresetDataProvider,
                                                public MVBackground::Delegate,
                                                public MVList::Delegate
{
public:
    explicit ElectricPianoAudioProcessorEditor(ElectricPianoAudioProcessor& owner);
    ~ElectricPianoAudioProcessorEditor() override;

    /** Also renews the background, so it is the thing to call after any change to the still art. */
    void resized() override;
    void paint(juce::Graphics& g) override;
    void drawBackground(juce::Graphics& g, float width, float height) override;

    void parameterChanged(MVParameterComponent*, int index, float value) override;
    void parameterGestureBegin(MVParameterComponent* control, int index) override;
    void parameterGestureEnd(MVParameterComponent*, int index) override;
    juce::String getParameterText(int index) override;
    juce::String getParameterName(int index) override;
    float getParameterDefaultValue(int index) override;
    float getParameterValue(int index) override;

    void timerCallback() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void listItemSelected(MVList* list, MVListItem* item) override;

    juce::MemoryBlock getPresetData() override;
    void setPresetData(const void* data, size_t size) override;
    juce::Component* getComponent() override { return this; }
    void presetLoaded(int, int) override;

    const AssetArchive& getArchive() const { return archive; }

private:
    enum class Transition
    {
        cut,
        crossFade,
    };

    void styleTooltip();
    void setupModelList();
    void setupSettings();
    void setupPanels();
    void setupMainControls();
    void setupMeters();
    void placeMainControls();
    std::array<ModulatorFXView*, 4> modulators()
    {
        return {&chorusView, &phaserView, &tremoloView, &vibratoView};
    }

    void loadBackgroundArt();
    void drawVersionTag(juce::Graphics& g);
    void onBandFadeFinished();

    juce::AudioProcessorParameter& parameterAt(int index) const;
    juce::String getDragText(Parameter parameter);
    void updateDragTooltip(int index);

    /** With no piano installed, a plain stand-in. */
    const PianoEntry& currentPiano() const;
    void applyPianoLayout(Transition transition);
    void showSelectedPiano();

    ElectricPianoAudioProcessor& processor;
    AssetArchive archive;
    MVTooltip tooltip; // before every control: one that is destroyed in mid-drag still hides it

    BGAnimator bandAnimator{*this};
    juce::Image bandCanvas; // the piano's art at rest
    MVBackground background;
    bool isBackgroundStale = true;
    juce::Image stripesImage, logoImage, presetBarImage;

    PresetManagerController presetController;
    PianoListButton pianoListButton;
    PianoList pianoList;
    PianoView pianoView;
    MVButton settingsButton;
    SettingsPopup settingsPopup;

    std::array<PianoControlSlot, 4> controlSlots;
    FXPanel fxPanel;
    CabSelector cabSelector;
    ChorusModulator chorusView;
    PhaserModulator phaserView;
    TremoloModulator tremoloView;
    VibratoModulator vibratoView;
    BlurrenMeters meterLeft, meterRight;

    JUCE_DECLARE_NON_COPYABLE(ElectricPianoAudioProcessorEditor)
};

} // namespace velvane
