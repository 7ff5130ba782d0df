#pragma once

// The browser's toolbar: save and save as on the left, import and export on the right.

#include "editor/presets/PMSimpleButton.h"

namespace velvane
{

class PMPanel final : public juce::Component, private PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void saveAsClicked() = 0;
        virtual void saveClicked() = 0;
        virtual void importClicked() = 0;
        virtual void exportClicked() = 0;
    };

    explicit PMPanel(Delegate& delegate);

    void resized() override;

private:
    void simpleButtonClicked(PMSimpleButton* button) override;

    Delegate& delegate;
    PMSimpleButton saveButton{"Save"}, saveAsButton{"Save As"};
    PMSimpleButton importButton{"Import"}, exportButton{"Export"};
};

} // namespace velvane
