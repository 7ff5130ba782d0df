/*
 * Draws a keyboard in two layers: drawBackgroundImage() puts the resting keys into the window's
 * background, and paint() draws the lit ones over them. keyBounds() places the keys for both, and
 * for the repaints too. showHeldKeys() turns velocities into the bits of litKeys, which paint()
 * reads. Where keys overlap, the black ones are drawn after the white.
 */
#include "editor/PianoView.h"

#include "kit/Drawing.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace velvane
{
namespace
{

constexpr int notesPerOctave = 12;
constexpr float keyWidth = 5.0f, whiteKeyHeight = 23.0f, blackKeyHeight = 17.0f;
constexpr float octaveWidth = 7 * keyWidth;
constexpr juce::Point<float> firstKeyCorner{1.0f, 2.0f};

/** From the left edge of the octave's C. A black key lies across the gap between two white ones. */
constexpr std::array<float, notesPerOctave> keyOffsets{0, 3, 5, 8, 10, 15, 18, 20, 23, 25, 28, 30};

constexpr auto isBlack = juce::MidiMessage::isMidiNoteBlack;

/** The white keys, then the black ones that lie on top of them. */
template <typename Function>
void forEachKeyFromBelow(Function&& function)
{
    for (const bool black : {false, true})
        for (int note = PianoView::lowestNote; note <= PianoView::highestNote; ++note)
            if (isBlack(note) == black)
                function(note);
}

} // namespace

void PianoView::setup(AssetArchive& archive)
{
    backgroundImage = loadImage(archive, "kbd_bg.png");
    whiteKeyImage = loadImage(archive, "kbd_key_white_default.png");
    blackKeyImage = loadImage(archive, "kbd_key_black_default.png");
    litWhiteKeyImage = loadImage(archive, "kbd_key_white_active.png");
    litBlackKeyImage = loadImage(archive, "kbd_key_black_active.png");
}

void PianoView::showHeldKeys(std::span<const std::atomic<int>> heldVelocities)
{
    for (int note = lowestNote; note <= highestNote; ++note)
    {
        // The span has to reach at least index 96, as it is indexed by the MIDI note itself.
        const auto key = static_cast<size_t>(note);
        if ((heldVelocities[key] > 0) != litKeys[key])
        {
            litKeys.flip(key);
            repaint(keyBounds(note).expanded(keyWidth, 1.0f).toNearestInt()); // with its black neighbours
        }
    }
}

juce::Rectangle<float> PianoView::keyBounds(int note)
{
    // Octaves count from the lowest note's: note 61 gives 5 - 2 = 3, so x is 3 * 35 + 3 = 108, and
    // 109 with the corner.
    const auto octave = static_cast<float>(note / notesPerOctave - lowestNote / notesPerOctave);
    const float x = octave * octaveWidth + keyOffsets[static_cast<size_t>(note % notesPerOctave)];
    return juce::Rectangle(x, 0.0f, keyWidth, isBlack(note) ? blackKeyHeight : whiteKeyHeight) +
           firstKeyCorner;
}

void PianoView::drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                                    juce::Point<float> position)
{
    const float height = (firstKeyCorner.y + whiteKeyHeight) * artScale;
    drawStretchedImage(g, backgroundImage, area.withPosition(position).withHeight(height));

    forEachKeyFromBelow(
        [&](int note)
        {
            // The position is not in key units, so it is added after the scaling.
            drawStretchedImage(g, isBlack(note) ? blackKeyImage : whiteKeyImage,
                               keyBounds(note) * artScale + position);
        });
}

void PianoView::paint(juce::Graphics& g)
{
    forEachKeyFromBelow(
        [&](int note)
        {
            if (isLit(note) && isBlack(note))
                drawStretchedImage(g, litBlackKeyImage, keyBounds(note));
            else if (isLit(note))
                drawLitWhiteKey(g, note);
        });
}

void PianoView::drawLitWhiteKey(juce::Graphics& g, int note) const
{
    drawStretchedImage(g, litWhiteKeyImage, keyBounds(note));

    // The lit white picture covers parts of the black keys beside it, which have to be drawn
    // again; a lit one gets its own picture in paint()'s later pass. Note 97 would be black but is
    // off the keyboard, and below 24 lies 23, a white key, so the lower end needs no check.
    for (const int neighbour : {note + 1, note - 1})
        if (isBlack(neighbour) && neighbour <= highestNote)
            drawStretchedImage(g, blackKeyImage, keyBounds(neighbour));
}

} // namespace velvane
