#pragma once

// The whole processor on the data that ships, playing one piano dry: Drive 0, a flat EQ, and every effect,
// the cabinet and the room off.

#include "core/ElectricPianoAudioProcessor.h"
#include "support/DataFolder.h"
#include "support/Performance.h"

namespace velvane::test
{

inline constexpr std::array pianoTitles{"Parlour", "Club", "Prism", "Reed", "Felt", "Attic"};

inline constexpr int lowestPianoKey = 21;
inline constexpr int highestPianoKey = 108;

class PianoBench
{
public:
    static constexpr double sampleRate = 44100.0; // of the usual rates, the first to alias

    /** Levels and harmonics are taken over this much of a note. */
    static constexpr double openingSeconds = 0.2;

    explicit PianoBench(const juce::String& title);

    /** Plays a changed copy of the pack's model from now on. */
    void alter(const std::function<void(PianoModel&)>& change);
    void muteKeyNoises();

    /** Each starts from silence. */
    Signal play(const Performance& performance, double seconds);
    Signal hold(int key, int velocity, double seconds);

    double levelDb(int key, int velocity);

    /** The 2nd harmonic and those above it, relative to the fundamental. */
    std::vector<double> overtonesDb(int key, int velocity, int highestHarmonic);

    /** How long a held note at velocity 80 takes to fall by 20 dB. */
    double fallSeconds(int key);

private:
    void fallSilent();

    const FactoryDataFolder data;
    ElectricPianoAudioProcessor processor;
    PianoModel model;
};

/** When the note's level has first fallen that far below the highest it had reached; else infinite. */
double secondsToFall(SignalView note, int key, double db);

} // namespace velvane::test
