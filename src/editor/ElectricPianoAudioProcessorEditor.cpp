/*
 * Builds the editor window and lays it out at fixed positions. The constructor dresses and adds
 * every control first, then sets the bounds, which places them through resized(), and only then
 * starts listening and fills them with the processor's state. resized() runs again whenever a
 * piano is applied, because a skin can bring knobs of another size. It merely marks the background
 * as stale and leaves the composing to paint().
 */
#include "editor/ElectricPianoAudioProcessorEditor.h"

#include "files/AppDataFolders.h"

namespace velvane
{
namespace
{

namespace layout
{
const Bounds window{0, 0, 1024, 576}; // zooming scales the whole desktop and leaves all these alone
const Bounds settingsButton{10, 10, 24, 24};
const Bounds pianoView{47, 10, 218, 30};
const Bounds presetBar{385, 16, 260, 40};
const Bounds presetBrowser{287, 48, 450, 310};
const Bounds fxPanel{622, 114, 385, 152};
const Bounds pianoListButton{70, 311, 228, 72};
const Bounds cabSelector{664, 282, 176, 128};
const Bounds meterLeft{992, 294, 4, 106};
const Bounds meterRight{997, 294, 4, 106};
// The four views stand 252 apart but are 256 wide, so neighbours overlap by 4 pixels.
const Bounds chorusView{6, 426, 256, 146};
const Bounds phaserView{258, 426, 256, 146};
const Bounds tremoloView{510, 426, 256, 146};
const Bounds vibratoView{762, 426, 256, 146};

// A bottom left corner, as the list is placed upwards from it. 383 is also the bottom edge of the
// list's button, 311 + 72, and 305 leaves a gap of 7 to its right edge.
constexpr juce::Point pianoListBottomLeft{305, 383};
constexpr int pianoListWidth = 456;

struct MainControl
{
    Parameter parameter;
    const char* caption;
    Bounds bounds; // the size counts only while there is no piano to bring a skin
};

// The order has to match that of controlSlots and of the skins in a piano entry, since all are
// paired by index.
const std::array<MainControl, 4> mainControls{{
    {Parameter::bass, "Bass", {396, 316, 56, 56}},
    {Parameter::treble, "Treble", {469, 316, 56, 56}},
    {Parameter::drive, "Drive", {588, 316, 56, 56}},
    {Parameter::outputGain, "Output", {884, 306, 72, 72}},
}};
} // namespace layout

const juce::Colour presetNameColour{0xff101010}, inactivePresetNameColour{0xff6b6b6b};

constexpr float presetNameHeight = 19.0f;
constexpr juce::Point presetArrowSize{10.0f, 10.0f};
constexpr float tooltipTextHeight = 12.5f, tooltipCornerRadius = 10.0f;
constexpr float meterSegmentSize = 4.0f;

PresetBrowserStyle presetBarStyle(AssetArchive& archive)
{
    // Filled by position, so the pictures must stay in the order of the style's fields: default,
    // hover and disabled, first for the previous arrow and then for the next.
    return {loadTypeface(archive, regularFontFile),
            presetNameHeight,
            {},
            presetNameColour,
            inactivePresetNameColour,
            loadImage(archive, "btn_presets_prev_default.png"),
            loadImage(archive, "btn_presets_prev_hover.png"),
            loadImage(archive, "btn_presets_prev_disabled.png"),
            loadImage(archive, "btn_presets_next_default.png"),
            loadImage(archive, "btn_presets_next_hover.png"),
            loadImage(archive, "btn_presets_next_disabled.png"),
            presetArrowSize};
}

} // namespace

juce::AudioProcessorEditor* ElectricPianoAudioProcessor::createEditor()
{
    return new ElectricPianoAudioProcessorEditor(*this);
}

// The preset controller's style is loaded from the archive, so the archive has to be declared
// before the controller in the class: members are initialised in the order of their declaration,
// not of this list.
ElectricPianoAudioProcessorEditor::ElectricPianoAudioProcessorEditor(ElectricPianoAudioProcessor& owner)
    : juce::AudioProcessorEditor(owner), processor(owner),
      archive(juce::File(AppDataFolders::resolve(productName, "appdata/Assets.mva"))),
      presetController(*this, owner.presetLibrary, presetBarStyle(archive)),
      settingsPopup(owner.settings, owner.settingsFile)
{
    // paint() fills the whole window, so JUCE needn't draw anything behind it.
    setOpaque(true);
    // Sets the animator's onFinished, which the first changeListenerCallback() below relies on to
    // fill the band's canvas.
    loadBackgroundArt();
    styleTooltip();

    setupModelList();
    addAndMakeVisible(presetController.getView().getRevealButton());
    pianoView.setup(archive);
    addAndMakeVisible(pianoView);
    setupSettings();
    setupPanels();
    setupMainControls();
    setupMeters();

    // Calls resized(), so it comes after the controls are set up and added.
    setBounds(layout::window);

    // Listening first, so that a state which another thread restores just now is not missed.
    processor.addChangeListener(this);
    // No change message need come when a window opens, so the first refresh is made by hand. It
    // ends in a second layout, now with the piano's skins.
    changeListenerCallback(nullptr);
    startTimer(tickMs);
}

ElectricPianoAudioProcessorEditor::~ElectricPianoAudioProcessorEditor()
{
    // The processor outlives its window and would otherwise go on calling a destroyed listener.
    // The timer needs no such step, as its base class stops it.
    processor.removeChangeListener(this);
}

void ElectricPianoAudioProcessorEditor::styleTooltip()
{
    tooltip.font = loadFont(archive, regularFontFile, tooltipTextHeight);
    tooltip.cornerRadius = tooltipCornerRadius;
    tooltip.backgroundColour = juce::Colours::black;
    tooltip.textColour = juce::Colours::white;
}

void ElectricPianoAudioProcessorEditor::setupModelList()
{
    // The editor is passed twice, for the two parts it plays towards the list; picks come back to
    // listItemSelected().
    pianoList.build(processor.pianoLibrary, pianoListButton, this, this);
    addAndMakeVisible(pianoListButton);
}

void ElectricPianoAudioProcessorEditor::setupSettings()
{
    const ControlBuilder builder{archive, this};
    // The popup is built a few lines below, which is early enough because the action runs only on
    // a click.
    builder.iconButton(settingsButton, builder.image("btn_settings_default.png"),
                       builder.image("btn_settings_active.png"), [this] { settingsPopup.show(); });
    addAndMakeVisible(settingsButton);
    settingsPopup.build(builder, *this);
}

void ElectricPianoAudioProcessorEditor::setupPanels()
{
    fxPanel.build(archive, this, this, &processor);
    addAndMakeVisible(fxPanel);
    // Each panel is built before it is added and long before the first showState(), which needs
    // the pointers that build() stores.
    cabSelector.build(archive, this, this, &processor);
    addAndMakeVisible(cabSelector);

    for (auto* view : modulators())
    {
        view->build(archive, this);
        addAndMakeVisible(view);
    }
}

void ElectricPianoAudioProcessorEditor::setupMainControls()
{
    // Only the parameter and the caption are used here; the bounds wait for placeMainControls(),
    // when the size of the skin is known.
    for (size_t i = 0; i < controlSlots.size(); ++i)
        controlSlots[i].setup(archive, layout::mainControls[i].parameter, layout::mainControls[i].caption,
                              this);
}

void ElectricPianoAudioProcessorEditor::setupMeters()
{
    for (auto* meter : {&meterLeft, &meterRight})
    {
        // All four pictures go to both meters, and the segment size matches the meters' width of 4
        // in the layout.
        meter->setImages(meterSegmentSize, loadImage(archive, "meter_led_green.png"),
                         loadImage(archive, "meter_led_yellow.png"), loadImage(archive, "meter_led_red.png"),
                         loadImage(archive, "meter_led_black.png"));
        addAndMakeVisible(meter);
    }

    // What is there is the loudest moment since a window was last open.
    for (auto& peak : processor.outputPeaks)
        peak = 0.0f;
}

void ElectricPianoAudioProcessorEditor::resized()
{
    settingsButton.setBounds(layout::settingsButton);
    pianoView.setBounds(layout::pianoView);
    presetController.getView().getRevealButton().setBounds(layout::presetBar);
    presetController.getView().setBounds(layout::presetBrowser);
    fxPanel.setBounds(layout::fxPanel);

    pianoListButton.setBounds(layout::pianoListButton);
    // The list belongs over the window rather than in its button, so it is placed on its own, in
    // window coordinates.
    pianoList.placeAbove(layout::pianoListBottomLeft, layout::pianoListWidth);
    placeMainControls();
    cabSelector.setBounds(layout::cabSelector);
    meterLeft.setBounds(layout::meterLeft);
    meterRight.setBounds(layout::meterRight);

    chorusView.setBounds(layout::chorusView);
    phaserView.setBounds(layout::phaserView);
    tremoloView.setBounds(layout::tremoloView);
    vibratoView.setBounds(layout::vibratoView);

    // One change of preset can lead here several times, so the costly composing is put off until
    // the next paint.
    isBackgroundStale = true;
    repaint();
}

void ElectricPianoAudioProcessorEditor::placeMainControls()
{
    // Tells whether the library holds any piano at all, not whether the selected one was found.
    const bool hasSkins = !processor.pianoLibrary.getEntries().empty();

    for (size_t i = 0; i < controlSlots.size(); ++i)
    {
        const auto& slot = controlSlots[i];
        const auto& plain = layout::mainControls[i].bounds;
        const auto size = slot.getControlSize().toInt();

        // A slot may have no control yet. withSize() keeps the top left corner: with a skin of 60
        // by 60, Bass covers 396, 316 to 456, 376 instead of its plain 56 by 56.
        if (slot.control != nullptr)
            slot.control->setBounds(hasSkins ? plain.withSize(size.x, size.y) : plain);
    }
}

} // namespace velvane
