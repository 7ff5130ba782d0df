#pragma once

// The real window on a scratch data folder, worked as a user would: every click goes through the window, so
// it only reaches what is in front. A sound is known by its bass setting.
//
// The folder starts with the factory banks Standard (Vintage Clean 0.125, Bright 0.25) and Ballad (Slow
// 0.375). Add to it, then call openWindow().

#include "core/ElectricPianoAudioProcessor.h"
#include "editor/presets/PresetManagerController.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

namespace velvane::test
{

class PresetBrowser : public testing::Test
{
protected:
    PresetBrowser();

    static juce::MemoryBlock presetFileWith(float bass);

    /** Paths are below the data folder and lack the extension. */
    juce::File presetFile(const juce::String& path) const;
    juce::File addPreset(const juce::String& path, float bass) const;
    float bassIn(const juce::String& path) const;

    void openWindow();
    void openBrowser();

    /** Works in the window of a second instance, which is opened the first time, as if that were the only
        window. */
    void inAnotherWindow(const std::function<void()>& work);

    /** Runs the message loop until the open browser lists what is in the folders, which it does soon after
        something changes in them. False if it does not within a few of its looks. */
    bool showsTheFolders();

    float bass() const;
    void setBass(float value);
    juce::MemoryBlock state() const;

    PMRevealButton& bar() const;
    std::string barText() const;

    /** Null while the browser is closed. */
    PresetManagerView* view() const;

    /** The rows as "first, [selected], third". */
    std::string banks() const { return describe(PMList::Kind::banks); }
    std::string presets() const { return describe(PMList::Kind::presets); }
    PMScrollableList& scroller(PMList::Kind kind) const;
    PMList::Item& row(const juce::String& name) const;

    /** The failure that is on show, if any, as it is shown. */
    std::string notice() const;

    /** Whether that fits its line, with half the line's height to spare at either end. */
    bool noticeFits() const;

    /** The frontmost visible button of that name, or null. */
    PMSimpleButton* button(const juce::String& name, juce::Component* within = nullptr) const;

    void clickOn(juce::Component& component);
    void press(const juce::String& buttonName, juce::Component* within = nullptr);

    /** Null unless the name panel is open. */
    PMTextInput* nameField() const;
    void typeName(const juce::String& name);
    void pressKey(int keyCode);
    void saveAs(const juce::String& name);

    ScratchDataFolder data;
    std::unique_ptr<ElectricPianoAudioProcessor> processor, otherProcessor;
    std::unique_ptr<juce::AudioProcessorEditor> window, otherWindow;

private:
    std::string describe(PMList::Kind kind) const;
};

/** Also answers the file dialogs. Only JUCE's own can be answered from here, not a platform's. */
class PresetBrowserWithDialogs : public PresetBrowser
{
protected:
    void SetUp() override;

    static juce::FileChooserDialogBox* dialog();
    static void choose(const juce::File& file);
    static void cancelDialog();
};

} // namespace velvane::test
