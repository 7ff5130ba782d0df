#pragma once

// The preset browser: a toolbar over a list of banks and a list of presets. It also owns the preset bar,
// which the host component shows at all times. The host only gives the view its bounds: a click on the bar
// adds it, above a plate that dims everything else, and closing removes both.
//
// The view lists and steps through the library itself, and leaves the sound to its delegate. Its look is in
// PresetManagerLayout.cpp.

#include "editor/presets/PMModalDialogue.h"
#include "editor/presets/PMNotice.h"
#include "editor/presets/PMPanel.h"
#include "editor/presets/PMRevealButton.h"
#include "editor/presets/PMSaveAs.h"
#include "editor/presets/PMScrollableList.h"

namespace velvane
{

class BackgroundPlateDelegate
{
public:
    virtual ~BackgroundPlateDelegate() = default;
    virtual void backgroundPlateClicked() = 0;
};

class PresetManagerView final : public juce::Component,
                                private PMRevealButton::Delegate,
                                private BackgroundPlateDelegate,
                                private PMList::Delegate,
                                private PMPanel::Delegate,
                                private PMSaveAs::Delegate,
                                private PMModalDialogue::Delegate,
                                private juce::Timer
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;

        /** True when the preset now sounds. Does not make it the library's current one. */
        virtual bool loadPreset(int bankIndex, int presetIndex) = 0;
        virtual juce::MemoryBlock getCurrentState() = 0;
        virtual void importPreset() = 0;
        virtual void exportPreset() = 0;
        virtual void deletePreset(int bankIndex, int presetIndex) = 0;

        /** The folders may have changed since the library was listed. */
        virtual void rescanPresets() = 0;
    };

    class Background final : public juce::Component
    {
    public:
        explicit Background(BackgroundPlateDelegate& plateDelegate) : delegate(plateDelegate) {}

        void paint(juce::Graphics& g) override;
        void mouseDown(const juce::MouseEvent&) override { delegate.backgroundPlateClicked(); }

    private:
        BackgroundPlateDelegate& delegate;
    };

    PresetManagerView(PresetLibrary& library, juce::Component& host, Delegate& delegate,
                      const PresetBrowserStyle& style);

    PMRevealButton& getRevealButton() { return revealButton; }

    /** The user's folder itself, into which Save As writes. */
    int getLastBank() const { return static_cast<int>(library.getBanks().size()) - 1; }

    /** Lists the bank's presets afresh, and shows the library's current preset on the bar. */
    void selectBank(int bankIndex);

    /** After the library has listed its banks afresh: lists them again, and the presets of the bank that
        was shown, wherever it now stands, keeping the places of both lists. */
    void showListing();

    /** Whether the library has listed its banks afresh since the view showed them. */
    bool isListingOld() const { return listedAt != library.getListingCount(); }

    /** Lists the banks afresh, and shows the record on the bar. The preset list keeps its rows. */
    void refreshBanks(const PresetInfo& record);

    /** For a sound that came from elsewhere: shows the library's current name, and selects no row. */
    void refreshCurrentPreset();

    void setCurrentPreset(const PresetInfo& record) { revealButton.setPreset(record); }

    /** Opens the browser if it has been closed meanwhile, so that the message is seen. It follows the name
        of the file that it is about, if one is given. */
    void reportFailure(const juce::String& message, const juce::String& fileName = {});

    /** Shows the message in the browser while it is open, and below the preset bar until it opens when
        it is closed. */
    void report(const juce::String& message, const juce::String& fileName);

    /** Closes the browser, and reports below the preset bar. */
    void closeAndReport(const juce::String& message, const juce::String& fileName);

    /** Closes the browser; harmless when it is closed. */
    void backgroundPlateClicked() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool hitTest(int x, int y) override;

private:
    void revealButtonClicked() override;

    /** While the browser is open, so that it lists what another window, program or person puts into the
        folders or takes from them. */
    void timerCallback() override;

    void nextPresetRequested() override;
    void previousPresetRequested() override;
    bool canGoToNextPreset() const override { return library.canGoNext(); }
    bool canGoToPreviousPreset() const override { return library.canGoPrevious(); }

    void listItemClicked(PMList::Kind listKind, int index) override;
    void listItemButtonClicked(PMList::Kind listKind, int index) override;
    void dialogueButtonClicked(PMModalDialogue::Answer answer, int bankIndex, int presetIndex) override;

    void saveClicked() override;
    void saveAsClicked() override;
    void importClicked() override;
    void exportClicked() override;

    bool isPresetNameAllowed(const juce::String& name) const override;
    bool presetNameExists(int bankIndex, const juce::String& name) const override;
    void saveAsCancelled() override { closeSaveAs(); }
    bool saveAsConfirmed(int bankIndex, const juce::String& name, const juce::MemoryBlock& state) override;

    void listBanks(int selectedBank);
    int whereShownBankStands() const;
    void stepTo(std::optional<PresetPosition> target);
    void closeSaveAs();

    void loadImages();
    void paintFrame(juce::Graphics& g) const;
    juce::Rectangle<int> noticeBelowBar() const;

    PresetLibrary& library;
    juce::Component& host;
    Delegate& delegate;
    int shownBank = -1;
    bool shownBankWritable = false;
    juce::String shownBankFolder;
    int listedAt = -1;
    juce::String pathAskedAbout; // of the preset that the dialogue asks to delete

    PMRevealButton revealButton;
    Background background{*this};
    PMPanel panel{*this};
    PMList bankList{*this, PMList::Kind::banks}, presetList{*this, PMList::Kind::presets};
    PMScrollableList bankScroller, presetScroller;
    PMSaveAs saveAs{*this};
    PMModalDialogue dialogue{*this, *this};
    PMNotice notice;

    juce::Image bankCaptionImage, presetCaptionImage;
    std::array<std::array<juce::Image, 3>, 3> frameImages; // by row, then column
};

} // namespace velvane
