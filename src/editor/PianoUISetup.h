#pragma once

// The window's two kinds of dropdown: the lists of texts, and the piano chooser, which is all pictures.

#include "editor/ControlBuilder.h"
#include "kit/MVList.h"
#include "kit/MVListButton.h"
#include "voice/PianoLibrary.h"

namespace velvane
{

/** Shows nothing but the chosen piano's title picture. */
class PianoListButton final : public MVListButton
{
public:
    void paint(juce::Graphics& g) override;
};

/** A cell for each piano, whose value is the piano's id. */
class PianoList final : public FullList
{
public:
    void build(const PianoLibrary& library, PianoListButton& button, juce::Component* editor,
               MVList::Delegate* delegate);

    /** It grows upwards with the number of pianos, as far as the top of the window. */
    void placeAbove(juce::Point<int> bottomLeft, int width);
};

namespace PianoUISetup
{

/** Each row's value is its position. The owner still has to place the two and to select a row. */
void buildNiceList(AssetArchive& archive, MVList& list, MVListButton& button,
                   std::span<const char* const> texts, juce::Component* buttonParent, juce::Component* host,
                   MVList::Delegate* delegate, bool highlightSelected);

/** `frameOverlap` is how far the rows reach into the frame's corners, top and bottom together. */
void placeNiceList(MVList& list, juce::Point<int> topLeft, int width, int frameOverlap = 25);

} // namespace PianoUISetup
} // namespace velvane
