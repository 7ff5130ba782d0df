#pragma once

// The popup behind the gear: the window's zoom and the player's three keyboard settings. These are no host
// parameters: the sliders write straight into the processor's settings, and showState() makes them follow.

#include "editor/ControlBuilder.h"
#include "editor/CurveView.h"
#include "editor/SliderLAF.h"
#include "files/SettingsFile.h"
#include "kit/MVWindowZoom.h"
#include "voice/SettingsBlock.h"

namespace velvane
{

class SettingsPopup final : public MVPopupView
{
public:
    SettingsPopup(SettingsBlock& settingsToEdit, SettingsFile& settingsToKeep);

    /** Also applies the stored zoom. The popup and its list open over the editor. */
    void build(const ControlBuilder& builder, juce::Component& editor);

    /** Writes nothing back, so it cannot undo a newer state. */
    void showState();

    void show() override;

private:
    void setupSettingsSlider(juce::Slider& slider, SettingRange range, std::atomic<float>& target,
                             Bounds bounds);
    void buildZoom(AssetArchive& archive, juce::Component& editor);
    void buildCaptions(AssetArchive& archive);
    void showCurves();

    SettingsBlock& settings;
    SettingsFile& settingsFile;

    juce::Label settingsTitle;
    MVButton closeButton;
    MVWindowZoom windowZoom;
    SliderLAF sliderLAF; // before the sliders, which it must outlive
    juce::Slider tuningSlider, velocitySlider, keymapSlider;
    CurveView velocityCurve{CurveView::Mode::velocityCurve}, keymapCurve{CurveView::Mode::keymapTilt};
    std::array<juce::Label, 4> captionLabels;
};

} // namespace velvane
