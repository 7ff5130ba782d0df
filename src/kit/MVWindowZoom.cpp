/*
 * Keeps the stored percentage, the list's selection and JUCE's global scale in step. A choice in
 * the list is stored first and then applied, while applyStoredZoom() goes from the settings to the
 * list and the scale. showPresentZoom() moves only the selection.
 */
#include "kit/MVWindowZoom.h"

#include "files/Utf8.h"

namespace velvane
{
namespace
{

constexpr const char* zoomKey = "Zoom";
constexpr double minPercent = 20.0, maxPercent = 300.0;
constexpr int normalStep = 1;

int percentOfStep(int step)
{
    // The number is read up to the percent sign, so "125%" gives 125 and the item texts alone
    // define the steps.
    return juce::String(MVWindowZoom::itemTexts[static_cast<size_t>(step)]).getIntValue();
}

int stepForScale(float scale)
{
    for (int step = 0; step < std::ssize(MVWindowZoom::itemTexts); ++step)
        if (percentOfStep(step) == std::lround(scale * 100.0f))
            return step;
    return normalStep;
}

} // namespace

float MVWindowZoom::getStoredScale() const
{
    if (settings == nullptr)
        return scale;

    // A missing entry counts as 100. A stored 110 gives 1.1 although no step matches it, while 500
    // is out of range and leaves the present scale.
    const double percent = numberInText(settings->getValue(zoomKey, "100"));
    return percent >= minPercent && percent <= maxPercent ? static_cast<float>(percent * 0.01) : scale;
}

void MVWindowZoom::applyStoredZoom()
{
    const float stored = getStoredScale();
    list.setSelectedIndex(stepForScale(stored));
    if (stored != scale)
        applyScale(stored);
}

void MVWindowZoom::showPresentZoom()
{
    list.setSelectedIndex(stepForScale(juce::Desktop::getInstance().getGlobalScaleFactor()));
}

void MVWindowZoom::listItemSelected(MVList*, MVListItem* item)
{
    const int percent = percentOfStep(item->index);
    if (settings != nullptr)
        settings->setValue(zoomKey, percent);

    applyScale(static_cast<float>(percent * 0.01));
    list.hide();
}

void MVWindowZoom::applyScale(float newScale)
{
    scale = newScale;
    juce::Desktop::getInstance().setGlobalScaleFactor(scale);
}

} // namespace velvane
