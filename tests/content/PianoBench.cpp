/*
 * Plays one piano through a whole processor and measures the recording. The constructor selects
 * the piano by way of a saved state and keeps its model, which alter changes and loads back into
 * the processor. The measurements go through hold, which goes through play, and play ends by
 * letting the processor fall silent, so that no note colours the next one.
 */
#include "content/PianoBench.h"

#include "content/ModelWriter.h"
#include "core/StateBlob.h"

namespace velvane::test
{

PianoBench::PianoBench(const juce::String& title)
{
    // What is not set here keeps StateBlob's defaults. A piano's id is the hash of its title.
    StateBlob state;
    state.pianoId = title.hashCode();
    for (const auto bypass : {Parameter::cabinetBypass, Parameter::roomBypass})
        state.parameters[static_cast<size_t>(bypass)] = 1.0f;

    juce::MemoryBlock bytes;
    state.appendTo(bytes);
    processor.setStateInformation(bytes.getData(), static_cast<int>(bytes.getSize()));

    const auto* piano = processor.pianoLibrary.findById(state.pianoId);
    // The title is compared too, so a lookup that answers with some other piano is not taken for
    // the one asked for.
    if (piano == nullptr || piano->title != title)
        throw std::runtime_error("There is no piano called " + title.toStdString());
    model.load(piano->modelBlob.getData(), static_cast<int>(piano->modelBlob.getSize()));

    Performance(sampleRate).render(processor, 0.1); // the stages fade in after they are prepared
}

void PianoBench::alter(const std::function<void(PianoModel&)>& change)
{
    // Changes add up, since each works on the model the last one left: after muteKeyNoises the
    // noises stay muted through later calls.
    change(model);
    processor.loadPianoModel(writeModelBlob(model));
}

void PianoBench::muteKeyNoises()
{
    alter([](PianoModel& m) { m.noteOnLevel = m.noteOffLevel = 0.0f; });
}

Signal PianoBench::play(const Performance& performance, double seconds)
{
    // The recording is complete before the processor is silenced, so a note still held at its end
    // is not cut short in it.
    auto recording = performance.play(processor, seconds);
    fallSilent();
    return std::move(recording.left);
}

void PianoBench::fallSilent()
{
    constexpr double silence = 1e-5, stepSeconds = 0.02;
    constexpr int mostSteps = 100;

    Performance(sampleRate).event(0.0, juce::MidiMessage::allNotesOff(1)).play(processor, stepSeconds);
    // Waits at most 100 steps of 0.02 s, 2 s in all, and stops at the first step whose peak is
    // under 1e-5.
    for (int step = 0; step < mostSteps; ++step)
        if (peakOf(Performance(sampleRate).play(processor, stepSeconds).left) < silence)
            return;
    throw std::runtime_error("The piano does not fall silent");
}

Signal PianoBench::hold(int key, int velocity, double seconds)
{
    return play(Performance(sampleRate).note(key, velocity, 0.0, seconds), seconds);
}

double PianoBench::levelDb(int key, int velocity)
{
    return toDb(rmsOf(hold(key, velocity, openingSeconds)));
}

std::vector<double> PianoBench::overtonesDb(int key, int velocity, int highestHarmonic)
{
    const auto note = hold(key, velocity, openingSeconds);
    // The pitch is measured, not assumed: an error in it grows with the harmonic, eightfold at the
    // 8th, and would miss the partial of a detuned note.
    const double hz = pitchNear(note, equalTemperedHz(key), sampleRate);

    // Index 0 holds the 2nd harmonic.
    std::vector<double> levels;
    for (int harmonic = 2; harmonic <= highestHarmonic; ++harmonic)
        levels.push_back(
            toDb(amplitudeAt(note, harmonic * hz, sampleRate) / amplitudeAt(note, hz, sampleRate)));
    return levels;
}

double PianoBench::fallSeconds(int key)
{
    return secondsToFall(hold(key, 80, 10.0), key, 20.0);
}

double secondsToFall(SignalView note, int key, double db)
{
    // Over whole cycles, so that the level does not ripple with the wave.
    const double step = std::ceil(0.005 * equalTemperedHz(key)) / equalTemperedHz(key);
    // A remainder shorter than a step is not measured. At 440 Hz a step is 2.2 cycles rounded up
    // to 3, or 6.8 ms.
    const double length = static_cast<double>(note.size()) / PianoBench::sampleRate;

    double highest = 0.0;
    for (double start = 0.0; start + step <= length; start += step)
    {
        const double level = rmsOf(between(note, PianoBench::sampleRate, start, start + step));
        highest = std::max(highest, level);
        if (toDb(level) < toDb(highest) - db)
            return start;
    }
    // Lies outside any finite bounds, so a note that never falls far enough fails its test.
    return std::numeric_limits<double>::infinity();
}

} // namespace velvane::test
