/*
 * Places four picture buttons and turns each press into a call on the delegate, keeping no state
 * of its own.
 */
#include "editor/presets/PMPanel.h"

namespace velvane
{

namespace
{

constexpr int buttonGap = 8;

} // namespace

PMPanel::PMPanel(Delegate& panelDelegate) : delegate(panelDelegate)
{
    saveButton.setBrowserArt("toolbar_save", this);
    saveAsButton.setBrowserArt("toolbar_save_as", this);
    importButton.setBrowserArt("toolbar_import", this);
    exportButton.setBrowserArt("toolbar_export", this);

    for (auto* button : {&saveButton, &saveAsButton, &importButton, &exportButton})
        addAndMakeVisible(button);
}

void PMPanel::resized()
{
    // Only positions are set, so the buttons must have their sizes already. Export goes before
    // import, which is measured from it.
    saveButton.setTopLeftPosition(0, 0);
    saveAsButton.setTopLeftPosition(saveButton.getRight() + buttonGap, 0);
    exportButton.setTopRightPosition(getWidth(), 0);
    importButton.setTopRightPosition(exportButton.getX() - buttonGap, 0);
}

void PMPanel::simpleButtonClicked(PMSimpleButton* button)
{
    // The last branch takes whatever is left, so a further button needs a test of its own.
    if (button == &saveButton)
        delegate.saveClicked();
    else if (button == &saveAsButton)
        delegate.saveAsClicked();
    else if (button == &importButton)
        delegate.importClicked();
    else
        delegate.exportClicked();
}

} // namespace velvane
