#pragma once

// The installed piano packs: each a folder or a ".pno" archive whose "index.json" names a model blob,
// pictures, colours and the skins of the four main controls. Scanned once, and only read after that.

#include "voice/PackImage.h"

#include <array>
#include <vector>

namespace velvane
{

struct PianoControlSkin
{
    enum class Type
    {
        knob,
        horizontalSlider,
        verticalSlider,
    };

    PackImage front, back;
    Type type = Type::knob;
    float offsetX = 0.0f, offsetY = 0.0f;
    float titleOffsetX = 0.0f, titleOffsetY = 0.0f; // move the caption, in the window's pixels
};

struct PianoEntry
{
    juce::String title, creator;
    juce::MemoryBlock modelBlob;
    PackImage imageLayer1, imageLayer2, imageLayer3;
    PackImage imageTitle, imageMenu, imageMenuSelected;
    float fontSize = 23.0f;
    float blur = 0.0f;
    bool hasBackgroundColour = false;
    juce::Colour backgroundColour, primaryColour, secondaryColour;
    std::array<PianoControlSkin, 4> skins; // Bass, Treble, Drive, Output
    int id = 0;                            // the title's hash code
};

class PianoLibrary
{
public:
    /** Appends the packs that lie directly in the folder, in the order of their names, ignoring case. */
    void scanFolder(const juce::String& folderPath);

    /** The first entry with that id, or else the first of all. Null only when there are no packs. */
    const PianoEntry* findById(int id) const;

    const std::vector<PianoEntry>& getEntries() const { return entries; }

private:
    std::vector<PianoEntry> entries;
};

} // namespace velvane
