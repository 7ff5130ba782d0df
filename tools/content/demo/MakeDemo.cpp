// Turns the score in content/demo.txt into a MIDI file.

#include "content/Recipe.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace velvane
{
namespace
{

constexpr int ticksPerBeat = 480;
constexpr int beatsPerBar = 4;
// Each note of a chord starts this much after the one before it: four notes spread over 15 ticks,
// 1/32 of a beat.
constexpr int rollTicks = 5;
constexpr int sustainPedal = 64;

/** "Eb2" is 39. */
std::optional<int> keyNamed(const juce::String& name)
{
    // The position in the string is the semitone, with blanks for the black keys: C is 0, E is 4,
    // B is 11. Other letters give -1.
    const int semitone = juce::String("C D EF G A B").indexOfChar(name[0]);
    const auto octave = name.getLastCharacter();
    if (semitone < 0 || !juce::CharacterFunctions::isDigit(octave))
        return std::nullopt;

    // For "Eb2" this is 12 * 3 + 4 - 1. The octave is a single digit, and C4 is 60.
    return 12 * (static_cast<int>(octave) - '0' + 1) + semitone - (name[1] == 'b' ? 1 : 0);
}

// Builds one track from the lines of the score, fed to read() in order. Beats count within the
// current bar, so a chord or pedal line depends on the bar lines before it.
class Score
{
public:
    bool read(const juce::StringArray& words)
    {
        // Microseconds per beat: a tempo of 120 gives 500000. The event carries no time, so it
        // lands at tick 0 wherever the line stands. A blank line has an empty first word, matches
        // nothing here and is accepted.
        if (words[0] == "tempo")
            track.addEvent(
                juce::MidiMessage::tempoMetaEvent(juce::roundToInt(60e6 / words[1].getDoubleValue())));
        else if (words[0] == "bar")
            ++bar;
        else if (words[0] == "pedal")
            addPedal(tickOf(words[1]), tickOf(words[2]));
        else if (!words.isEmpty())
            return addChord(words);
        return true;
    }

    juce::MemoryBlock toMidiFile() const
    {
        juce::MidiFile midi;
        midi.setTicksPerQuarterNote(ticksPerBeat);
        midi.addTrack(track);

        juce::MemoryOutputStream bytes;
        midi.writeTo(bytes);
        return bytes.getMemoryBlock();
    }

private:
    double tickOf(const juce::String& beat) const
    {
        // Beats count from 1 and may be fractions: beat 2.5 of the second bar is (4 + 1.5) * 480 =
        // 2640.
        return (bar * beatsPerBar + beat.getDoubleValue() - 1.0) * ticksPerBeat;
    }

    void addPedal(double downTick, double upTick)
    {
        track.addEvent(juce::MidiMessage::controllerEvent(1, sustainPedal, 127), downTick);
        track.addEvent(juce::MidiMessage::controllerEvent(1, sustainPedal, 0), upTick);
    }

    // The words are the beat, the length in beats, the velocity and then the notes. The notes
    // start one after another but end together. A line without notes is refused.
    bool addChord(const juce::StringArray& words)
    {
        constexpr int firstNote = 3;
        const double onTick = tickOf(words[0]);
        const double offTick = onTick + words[1].getDoubleValue() * ticksPerBeat;
        const auto velocity = static_cast<juce::uint8>(words[2].getIntValue());

        for (int i = firstNote; i < words.size(); ++i)
        {
            const auto key = keyNamed(words[i]);
            if (!key)
                return false;

            track.addEvent(juce::MidiMessage::noteOn(1, *key, velocity),
                           onTick + (i - firstNote) * rollTicks);
            track.addEvent(juce::MidiMessage::noteOff(1, *key), offTick);
        }
        return words.size() > firstNote;
    }

    juce::MidiMessageSequence track;
    // The first bar line makes this 0, so the music starts at tick 0.
    int bar = -1;
};

void makeDemo(const juce::File& recipes, const juce::File& output)
{
    Score score;
    for (const auto& line :
         juce::StringArray::fromLines(readContentFile(recipes.getChildFile("demo.txt")).toString()))
    {
        auto words = juce::StringArray::fromTokens(line.upToFirstOccurrenceOf("#", false, false), false);
        words.removeEmptyStrings();
        // Throws before anything is written, so a bad line leaves an earlier demo.mid as it was.
        if (!score.read(words))
            throw std::runtime_error("demo.txt: cannot read " + line.quoted().toStdString());
    }
    writeContentFile(output.getChildFile("demo.mid"), score.toMidiFile());
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    return velvane::runContentProgram(argc, argv, velvane::makeDemo);
}
