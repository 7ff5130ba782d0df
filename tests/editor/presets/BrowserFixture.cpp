/*
 * Works the real preset window with simulated clicks, keys and messages, and reads back what it
 * shows by searching its component tree. Preset files go into the scratch folder first; then
 * openWindow() makes the processor and the window that the other window helpers dereference.
 * Clicks, typing and key presses end by delivering messages, so a test can check the outcome on
 * its next line. Components are looked up afresh on each call, so a helper still finds the right
 * one after the browser has closed, reopened or rebuilt its rows.
 */
#include "editor/presets/BrowserFixture.h"

#include "support/Components.h"
#include "support/Fixtures.h"
#include "support/Mouse.h"

namespace velvane::test
{

namespace
{

// Indexes both a StateBlob's parameters and the processor's parameter list, so the two have to
// keep the same order.
constexpr auto bassIndex = static_cast<size_t>(Parameter::bass);

} // namespace

PresetBrowser::PresetBrowser()
{
    // The number before each underscore sets the order and is not part of the name shown. The bass
    // values are eighths, which a float holds exactly, so tests can compare them with EXPECT_EQ.
    addPreset("Factory Presets/01_Standard/01_Vintage Clean", 0.125f);
    addPreset("Factory Presets/01_Standard/02_Bright", 0.25f);
    addPreset("Factory Presets/02_Ballad/01_Slow", 0.375f);
}

juce::MemoryBlock PresetBrowser::presetFileWith(float bass)
{
    StateBlob blob;
    blob.parameters[bassIndex] = bass;
    return presetFileOf(blob);
}

juce::File PresetBrowser::presetFile(const juce::String& path) const
{
    return data.file(path + ".velvanepreset");
}

juce::File PresetBrowser::addPreset(const juce::String& path, float bass) const
{
    return data.write(presetFile(path).getFullPathName(), presetFileWith(bass));
}

float PresetBrowser::bassIn(const juce::String& path) const
{
    const auto file = data.read(presetFile(path).getFullPathName());
    // value() throws if no state is found in the file, so a damaged preset fails the test instead
    // of yielding some bass.
    const auto bytes = findPresetState(bytesOf(file)).value();

    StateBlob blob;
    blob.readFrom(bytes.data(), static_cast<int>(bytes.size()));
    return blob.parameters[bassIndex];
}

void PresetBrowser::openWindow()
{
    processor = std::make_unique<ElectricPianoAudioProcessor>();
    // The caller owns what createEditor() returns. The processor is declared before the window, so
    // the window, which depends on it, is destroyed first.
    window.reset(processor->createEditor());
    window->setVisible(true);
    deliverMessages();
}

void PresetBrowser::openBrowser()
{
    clickOn(bar());
}

void PresetBrowser::inAnotherWindow(const std::function<void()>& work)
{
    // The other helpers use only processor and window, so exchanging the pairs points them all at
    // the second instance. On first use that pair is null, and openWindow() fills it.
    const auto swapWindows = [this]
    {
        std::swap(processor, otherProcessor);
        std::swap(window, otherWindow);
    };

    swapWindows();
    if (window == nullptr)
        openWindow();
    work();
    // A failed ASSERT inside work() only returns from work(), so the first window is still put
    // back.
    swapWindows();
}

bool PresetBrowser::showsTheFolders()
{
    const auto shows = [this] {
        return view() != nullptr && !view()->isListingOld() && !processor->presetLibrary.haveFoldersChanged();
    };

    const auto deadline = juce::Time::getMillisecondCounter() + 3000;
    while (!shows() && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    // These messages can change the answer, so shows() is asked once more instead of trusting the
    // loop's last look.
    deliverMessages();
    return shows();
}

float PresetBrowser::bass() const
{
    return processor->getParameters()[bassIndex]->getValue();
}

void PresetBrowser::setBass(float value)
{
    processor->getParameters()[bassIndex]->setValueNotifyingHost(value);
}

juce::MemoryBlock PresetBrowser::state() const
{
    juce::MemoryBlock bytes;
    processor->storeState(bytes, true);
    return bytes;
}

PMRevealButton& PresetBrowser::bar() const
{
    return *findAll<PMRevealButton>(*window).at(0);
}

std::string PresetBrowser::barText() const
{
    return bar().getPreset().name.toStdString();
}

PresetManagerView* PresetBrowser::view() const
{
    const auto views = findAll<PresetManagerView>(*window);
    return views.empty() ? nullptr : views.front();
}

PMScrollableList& PresetBrowser::scroller(PMList::Kind kind) const
{
    // The kind's value is used as a position among the scrollers found, so the browser has to be
    // open and its lists have to be met in the order of PMList::Kind.
    return *findAll<PMScrollableList>(*window).at(static_cast<size_t>(kind));
}

std::string PresetBrowser::describe(PMList::Kind kind) const
{
    juce::StringArray names;
    for (const auto* item : findAll<PMList::Item>(scroller(kind)))
        names.add(item->isSelected() ? "[" + item->getName() + "]" : item->getName());
    return names.joinIntoString(", ").toStdString();
}

PMList::Item& PresetBrowser::row(const juce::String& name) const
{
    // Searches banks and presets together and takes the first match, so a test needs names that
    // differ between the two lists.
    for (auto* item : findAll<PMList::Item>(*window))
        if (item->getName() == name)
            return *item;
    throw std::runtime_error("no row is named " + name.toStdString());
}

std::string PresetBrowser::notice() const
{
    for (const auto* line : findAll<PMNotice>(*window))
        if (line->isVisible())
            return line->getText().toStdString();
    return {};
}

bool PresetBrowser::noticeFits() const
{
    for (const auto* line : findAll<PMNotice>(*window))
        if (line->isVisible())
            return line->getFont().getStringWidthFloat(line->getText()) +
                       static_cast<float>(line->getHeight()) <=
                   static_cast<float>(line->getWidth());
    return false;
}

PMSimpleButton* PresetBrowser::button(const juce::String& name, juce::Component* within) const
{
    // The last match wins, because later siblings are drawn in front: with the name panel open,
    // "Save" means the panel's button and not the one beneath it.
    PMSimpleButton* frontmost = nullptr;
    for (auto* candidate : findAll<PMSimpleButton>(within != nullptr ? *within : *window))
        if (candidate->isVisible() && candidate->getName() == name)
            frontmost = candidate;
    return frontmost;
}

void PresetBrowser::clickOn(juce::Component& component)
{
    click(*window, window->getLocalPoint(&component, component.getLocalBounds().getCentre()));
    deliverMessages();
}

void PresetBrowser::press(const juce::String& buttonName, juce::Component* within)
{
    auto* const found = button(buttonName, within);
    // A failure here leaves press() only; the calling test carries on with the failure recorded.
    ASSERT_NE(found, nullptr) << buttonName;
    clickOn(*found);
}

PMTextInput* PresetBrowser::nameField() const
{
    const auto fields = findAll<PMTextInput>(*window);
    return fields.empty() ? nullptr : fields.front();
}

void PresetBrowser::typeName(const juce::String& name)
{
    ASSERT_NE(nameField(), nullptr);
    // Selected text is replaced by the insertion, so the suggested name does not stay in front of
    // the new one.
    nameField()->selectAll();
    nameField()->insertTextAtCaret(name);
    deliverMessages();
}

void PresetBrowser::pressKey(int keyCode)
{
    ASSERT_NE(nameField(), nullptr);
    nameField()->keyPressed(juce::KeyPress(keyCode));
    deliverMessages();
}

void PresetBrowser::saveAs(const juce::String& name)
{
    press("Save As");
    typeName(name);
    press("Save");
}

void PresetBrowserWithDialogs::SetUp()
{
#if JUCE_LINUX
    // JUCE searches the path once for a desktop's dialog program, and without one uses its own dialog.
    const auto path = juce::SystemStats::getEnvironmentVariable("PATH", {});
    setenv("PATH", "/nonexistent", 1);
    // The answer is ignored: asking is what triggers the single search, so it has to happen before
    // the real path is back.
    juce::FileChooser::isPlatformDialogAvailable();
    setenv("PATH", path.toRawUTF8(), 1);
#endif

    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "this platform's file dialogs need a person to answer them";
}

juce::FileChooserDialogBox* PresetBrowserWithDialogs::dialog()
{
    return dynamic_cast<juce::FileChooserDialogBox*>(juce::Component::getCurrentlyModalComponent());
}

void PresetBrowserWithDialogs::choose(const juce::File& file)
{
    ASSERT_NE(dialog(), nullptr);
    findAll<juce::FileBrowserComponent>(*dialog()).at(0)->setFileName(file.getFullPathName());
    // A nonzero result accepts the dialog, and 0, as in cancelDialog(), dismisses it.
    dialog()->exitModalState(1);
    deliverMessages();
}

void PresetBrowserWithDialogs::cancelDialog()
{
    ASSERT_NE(dialog(), nullptr);
    dialog()->exitModalState(0);
    deliverMessages();
}

} // namespace velvane::test
