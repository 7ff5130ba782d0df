#include "editor/SliderLAF.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

const juce::Colour lineColour{0xff6c6c6c};

constexpr float lineThickness = 2.0f;
constexpr float thumbWidth = 18.0f, thumbHeight = 30.0f;
constexpr float boxCornerRadius = 12.0f;

class ValueBox final : public juce::Label
{
public:
    /** A window that regains the keyboard hands it back to whatever had it when it was lost, which may be
        this box from the click that opened its editor: the keys would then never reach the editor. */
    void focusGained(FocusChangeType cause) override
    {
        if (auto* editor = getCurrentTextEditor())
            editor->grabKeyboardFocus();
        else
            Label::focusGained(cause);
    }

    /** Typing happens in the box as it is drawn, not in a square laid over it. */
    juce::TextEditor* createEditorComponent() override
    {
        auto* editor = Label::createEditorComponent();
        editor->setJustification(getJustificationType());
        for (const auto id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                              juce::TextEditor::focusedOutlineColourId, juce::TextEditor::shadowColourId})
            editor->setColour(id, juce::Colours::transparentBlack);
        return editor;
    }
};

} // namespace

void SliderLAF::drawLinearSliderBackground(juce::Graphics& g, int x, int y, int width, int height, float,
                                           float, float, juce::Slider::SliderStyle, juce::Slider&)
{
    const auto area = juce::Rectangle(x, y, width, height).toFloat();
    g.setColour(lineColour);
    g.fillRect(area.withSizeKeepingCentre(area.getWidth(), lineThickness));
}

void SliderLAF::drawLinearSliderThumb(juce::Graphics& g, int, int y, int, int, float sliderPos, float, float,
                                      juce::Slider::SliderStyle, juce::Slider&)
{
    drawStretchedImage(g, thumb,
                       {sliderPos - thumbWidth / 2, static_cast<float>(y), thumbWidth, thumbHeight});
}

juce::Label* SliderLAF::createSliderTextBox(juce::Slider& slider)
{
    // JUCE's own box gives the colours, but would keep the mouse wheel from the slider.
    const std::unique_ptr<juce::Label> usual(LookAndFeel_V2::createSliderTextBox(slider));
    auto* box = new ValueBox();
    usual->copyAllExplicitColoursTo(*box);
    box->removeColour(juce::Label::outlineColourId);
    box->setJustificationType(juce::Justification::centred);
    box->setKeyboardType(juce::TextInputTarget::decimalKeyboard);
    box->setFont(font);
    return box;
}

void SliderLAF::drawLabel(juce::Graphics& g, juce::Label& label)
{
    g.setColour(label.findColour(juce::Label::backgroundColourId));
    g.fillRoundedRectangle(label.getLocalBounds().toFloat(), boxCornerRadius);

    const float alpha = label.isEnabled() ? 1.0f : 0.5f;
    if (!label.isBeingEdited())
    {
        const auto area = label.getBorderSize().subtractedFrom(label.getLocalBounds());
        const auto lines =
            static_cast<int>(static_cast<float>(area.getHeight()) / label.getFont().getHeight());
        g.setColour(label.findColour(juce::Label::textColourId).withMultipliedAlpha(alpha));
        g.setFont(label.getFont());
        g.drawFittedText(label.getText(), area, label.getJustificationType(), std::max(1, lines),
                         label.getMinimumHorizontalScale());
    }

    g.setColour(label.findColour(juce::Label::outlineColourId).withMultipliedAlpha(alpha));
    g.drawRect(label.getLocalBounds());
}

} // namespace velvane
