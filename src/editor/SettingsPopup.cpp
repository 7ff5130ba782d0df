/*
 * Builds the settings popup and ties its three sliders to the atomics in SettingsBlock. build()
 * sets looks, ranges and handlers once but loads no values from the settings; showState() does
 * that. From then on a moved slider stores its value and redraws the curves. The curves read the
 * sliders and not the settings, so they are refreshed after the sliders have changed. The zoom
 * goes its own way, through MVWindowZoom and the settings file.
 */
#include "editor/SettingsPopup.h"

#include "editor/PianoUISetup.h"

#include <charconv>

namespace velvane
{
namespace
{

namespace layout
{
const Bounds popup{25, 10, 230, 302};
const Bounds title{18, 20, 85, 20};
const Bounds closeButton{193, 13, 24, 24};
const Bounds zoomButton{24, 56, 110, 24};
const Bounds tuningSlider{15, 112, 176, 30};
const Bounds velocitySlider{16, 170, 126, 30};
// The slider ends at x 16 + 126 = 142, so its curve begins right beside it; both are centred on y
// 185.
const Bounds velocityCurve{143, 168, 48, 34};
const Bounds keymapSlider{16, 228, 126, 30};
const Bounds keymapCurve{143, 226, 48, 34};

const std::array<std::pair<const char*, Bounds>, 4> captions{{
    {"Screen Size", {19, 80, 116, 20}},
    {"Master Tuning", {19, 140, 116, 20}},
    {"Global Velocity Curve", {18, 198, 116, 20}},
    {"Keymap Weight", {18, 256, 116, 20}},
}};

constexpr juce::Point zoomList{49, 94}; // in the editor
constexpr int zoomListFrameOverlap = 26;
// The box is cut out of the tuning slider's width of 176, which leaves 176 - 50 = 126, as much as
// the other two sliders have.
constexpr int valueBoxWidth = 50, valueBoxHeight = 25;
} // namespace layout

constexpr float textHeight = 12.0f;

/** Only a text that is one number, so that a slip such as "4x2" leaves the tuning alone. */
std::optional<double> parseNumber(const juce::String& text)
{
    // std::from_chars skips no leading space, hence the trim. It ignores the locale, so "440,5"
    // stops at the comma and is refused.
    const auto number = text.trim().toStdString();
    const auto* end = number.data() + number.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // "4x2" parses as 4 without an error, but stops before the end of the text. An empty text
    // comes back as an error, and isfinite() turns away "inf" and "nan", which from_chars accepts.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

SettingsPopup::SettingsPopup(SettingsBlock& settingsToEdit, SettingsFile& settingsToKeep)
    : settings(settingsToEdit), settingsFile(settingsToKeep), windowZoom(&settingsToKeep)
{
}

void SettingsPopup::build(const ControlBuilder& builder, juce::Component& editor)
{
    builder.popup(*this, editor, settingsTitle, "Settings", closeButton);
    settingsTitle.setBounds(layout::title);
    closeButton.setBounds(layout::closeButton);

    // Thumb and font come before the sliders: createSliderTextBox() copies the font into the box
    // at the moment it makes it.
    sliderLAF.thumb = builder.image(horizontalHandleFile);
    sliderLAF.font = loadFont(builder.archive, regularFontFile, textHeight);

    setupSettingsSlider(tuningSlider, masterTuningRange, settings.masterTuning, layout::tuningSlider);
    setupSettingsSlider(velocitySlider, velocityCurveRange, settings.velocityCurve, layout::velocitySlider);
    setupSettingsSlider(keymapSlider, keymapWeightRange, settings.keymapWeight, layout::keymapSlider);

    // Has to follow setupSettingsSlider(), which takes the text box away from each slider it sets
    // up.
    tuningSlider.setTextBoxStyle(juce::Slider::TextBoxRight, false, layout::valueBoxWidth,
                                 layout::valueBoxHeight);
    tuningSlider.setColour(juce::Slider::textBoxTextColourId, juce::Colours::black);
    tuningSlider.setNumDecimalPlacesToDisplay(1);
    // A refused text yields the value that the slider already has, so nothing changes; a number
    // beyond the range is limited by the slider.
    tuningSlider.valueFromTextFunction = [this](const juce::String& text)
    { return parseNumber(text).value_or(tuningSlider.getValue()); };
    addAt(*this, velocityCurve, layout::velocityCurve);
    addAt(*this, keymapCurve, layout::keymapCurve);

    buildZoom(builder.archive, editor);
    buildCaptions(builder.archive);
    setBounds(layout::popup);
}

void SettingsPopup::setupSettingsSlider(juce::Slider& slider, SettingRange range, std::atomic<float>& target,
                                        Bounds bounds)
{
    slider.setLookAndFeel(&sliderLAF);
    slider.setRange(range.minValue, range.maxValue);
    // Besides a double click, a single click with Alt held brings the default back.
    slider.setDoubleClickReturnValue(true, range.defaultValue, juce::ModifierKeys::altModifier);
    slider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // The range is copied because the parameter is gone when the handler runs. The slider and the
    // target are held by reference and have to live as long as the handler.
    slider.onValueChange = [this, &slider, &target, range]
    {
        target = range.constrain(static_cast<float>(slider.getValue()));
        showCurves();
    };
    addAt(*this, slider, bounds);
}

void SettingsPopup::buildZoom(AssetArchive& archive, juce::Component& editor)
{
    PianoUISetup::buildNiceList(archive, windowZoom.list, windowZoom.dropdownButton, MVWindowZoom::itemTexts,
                                this, &editor, &windowZoom, false);
    windowZoom.dropdownButton.setBounds(layout::zoomButton);
    windowZoom.list.plate.colour = juce::Colours::transparentBlack; // ours already dims the window
    PianoUISetup::placeNiceList(windowZoom.list, layout::zoomList, layout::zoomButton.getWidth(),
                                layout::zoomListFrameOverlap);

    // Another instance may have chosen a zoom since this one read the file.
    settingsFile.reload();
    windowZoom.applyStoredZoom();
}

void SettingsPopup::buildCaptions(AssetArchive& archive)
{
    // Both arrays hold four entries, and this index runs through the two together, so a new
    // caption needs both of them to grow.
    for (size_t i = 0; i < captionLabels.size(); ++i)
    {
        const auto& [text, bounds] = layout::captions[i];
        auto& caption = captionLabels[i];
        caption.setText(text, juce::dontSendNotification);
        caption.setFont(loadFont(archive, regularFontFile, textHeight));
        caption.setColour(juce::Label::textColourId, juce::Colours::black);
        caption.setJustificationType(juce::Justification::centred);
        addAt(*this, caption, bounds);
    }
}

void SettingsPopup::showState()
{
    // Without a notification onValueChange stays silent, which is why the curves are refreshed by
    // hand below. A setting outside the slider's range shows as the nearest limit but keeps its
    // own value.
    tuningSlider.setValue(settings.masterTuning, juce::dontSendNotification);
    velocitySlider.setValue(settings.velocityCurve, juce::dontSendNotification);
    keymapSlider.setValue(settings.keymapWeight, juce::dontSendNotification);
    showCurves();
}

void SettingsPopup::show()
{
    // Only the zoom is brought up to date here; the sliders show whatever the last showState() or
    // the user gave them.
    windowZoom.showPresentZoom();
    MVPopupView::show();
}

void SettingsPopup::showCurves()
{
    velocityCurve.setValue(static_cast<float>(velocitySlider.getValue()));
    keymapCurve.setValue(static_cast<float>(keymapSlider.getValue()));
}

} // namespace velvane
