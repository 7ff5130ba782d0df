#pragma once

// Ties the preset browser to the library and to the sound. The editor holds one, implements its
// PresetDataProvider, shows getView().getRevealButton() and gives getView() its bounds. Message thread only.

#include "editor/presets/PresetManagerView.h"

namespace velvane
{

struct PresetChangeObserver
{
    /** For whatever changes presets from outside the window, such as a companion program. */
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void presetChangeReceived(const char* message) = 0;
    };
};

class PresetManagerController final : private PresetManagerView::Delegate,
                                      public PresetChangeObserver::Delegate
{
public:
    class PresetDataProvider
    {
    public:
        virtual ~PresetDataProvider() = default;

        /** The state as a preset holds it, without the file's header. */
        virtual juce::MemoryBlock getPresetData() = 0;
        virtual void setPresetData(const void* data, size_t size) = 0;

        /** What the open browser is added to. */
        virtual juce::Component* getComponent() = 0;

        /** A preset of the library has been applied. The hashes are juce::String::hashCode. */
        virtual void presetLoaded(int /*bankNameHash*/, int /*presetNameHash*/) {}
    };

    /** Keeps both references. */
    PresetManagerController(PresetDataProvider& provider, PresetLibrary& library,
                            const PresetBrowserStyle& style);

    PresetManagerView& getView() { return view; }

    /** Call after every change of state. */
    void showCurrentPreset();

    /** "p" rescans everything and keeps the current preset; "r" rescans the last bank and shows it. Any
        other message is a preset file in Base64, to be applied. */
    void presetChangeReceived(const char* message) override;

private:
    bool loadPreset(int bankIndex, int presetIndex) override;
    juce::MemoryBlock getCurrentState() override { return provider.getPresetData(); }
    void importPreset() override;
    void exportPreset() override;
    void deletePreset(int bankIndex, int presetIndex) override;
    void rescanPresets() override;

    /** Returns at once. onChosen is not called when the dialog is cancelled or the window closes first. */
    void chooseFile(const juce::String& title, int flags, std::function<void(const juce::File&)> onChosen);

    /** False, and nothing is applied, when the bytes are no preset. */
    bool applyPresetFile(const juce::MemoryBlock& file, const juce::String& name);
    juce::String bankName(int bankIndex) const;
    void rescanAndReselect();

    PresetDataProvider& provider;
    PresetLibrary& library;
    PresetManagerView view;
    std::unique_ptr<juce::FileChooser> fileChooser;
};

} // namespace velvane
