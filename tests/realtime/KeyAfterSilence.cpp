// Strikes a key on the instrument, with every effect on, as many seconds after the last key was let go as it
// is told. Run under callgrind, it has only that block counted:
//
//     valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no velvane-key-after-silence <seconds>

#include "core/ElectricPianoAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <valgrind/callgrind.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace velvane;
    if (argc != 2)
        return 2;
    const double silentSeconds = std::atof(argv[1]);

    const juce::ScopedJuceInitialiser_GUI juce;
    ElectricPianoAudioProcessor processor;
    for (const auto& spec : parameterSpecs)
        if (spec.kind == ParameterKind::toggle)
            processor.getParameters()[spec.index]->setValue(0.0f);

    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 128;
    processor.prepareToPlay(sampleRate, blockSize);

    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer key, letGo, nothing;
    key.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 0);
    letGo.addEvent(juce::MidiMessage::noteOff(1, 60), 0);
    const auto playFor = [&](double seconds, juce::MidiBuffer& first)
    {
        processor.processBlock(buffer, first);
        for (auto block = static_cast<int64_t>(seconds * sampleRate / blockSize); block > 1; --block)
            processor.processBlock(buffer, nothing);
    };

    playFor(0.5, key);
    playFor(silentSeconds, letGo);

    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    processor.processBlock(buffer, key);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    return 0;
}
