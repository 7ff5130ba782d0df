#pragma once

// The instrument. Construction and preparation are in ElectricPianoAudioProcessor.cpp, the signal road
// in ProcessorAudio.cpp, and the stored state and the choice of piano in ProcessorState.cpp.

#include "core/HostParameters.h"
#include "core/PresetLibrary.h"
#include "dsp/Biquad.h"
#include "dsp/HandOver.h"
#include "dsp/LinearRamp.h"
#include "effects/ChorusEffect.h"
#include "effects/ImpulseResponseStage.h"
#include "effects/LookaheadCompressor.h"
#include "effects/PhaserEffect.h"
#include "effects/TempoDelay.h"
#include "effects/ToneControl.h"
#include "effects/TremoloEffect.h"
#include "effects/VibratoEffect.h"
#include "effects/drive/DriveStage.h"
#include "effects/reverb/ReverbUnit.h"
#include "files/Product.h"
#include "files/SettingsFile.h"
#include "voice/NoteSampleLayer.h"
#include "voice/PianoLibrary.h"

#include <mutex>

namespace velvane
{

class ElectricPianoAudioProcessor final : public juce::AudioProcessor, public juce::ChangeBroadcaster
{
public:
    static constexpr int numOutputChannels = 2;

    ElectricPianoAudioProcessor();

    void prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    const juce::String getName() const override { return productName; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined with the editor

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}

    void getStateInformation(juce::MemoryBlock& destination) override { storeState(destination, false); }
    void setStateInformation(const void* data, int size) override { restoreState(data, size, false); }

    // These four may be called on any thread but the audio thread.

    /** Appends to the block. A host's state also names the current preset; a preset's does not. */
    void storeState(juce::MemoryBlock& destination, bool forPreset);

    /** Takes short or damaged data as far as it goes, and ends with a change message. */
    void restoreState(const void* data, int size, bool fromPreset);

    /** Keeps the id even when no pack has it; the first pack plays then. */
    void selectPiano(int id);

    /** Lays a model blob over the present piano and hands the result to the audio thread. */
    void loadPianoModel(const juce::MemoryBlock& blob);

    /** In the parameter's own unit. */
    float getParameterValue(Parameter parameter) const;

    const EPSynth& getSynth() const { return synth; }

    /** Every stage and filter works through silence too, and the voices are asked for every block: to
        compare with an instrument that rests. */
    void forbidRest();

    // From the audio thread to the window, which takes each peak by exchanging it for 0.
    std::array<std::atomic<int>, numMidiNotes> heldVelocities{};
    std::array<std::atomic<float>, numOutputChannels> outputPeaks{};

    SettingsBlock settings;
    std::atomic<int> selectedPianoId{0};

    // The window reads and writes their selections, and nothing else of them.
    ReverbUnit reverb;
    ImpulseResponseStage cabinetStage, roomStage;

    PianoLibrary pianoLibrary;
    SettingsFile settingsFile{productName};
    PresetLibrary presetLibrary{"Factory Presets", "User Presets"};

private:
    using Samples = std::span<float>;

    void loadKeyNoises();
    void applyStartUpPreset();

    void readTempo();
    void takeNewPianoModel();
    void designVoicingFilters();
    void collectSliceMidi(const juce::MidiBuffer& midi, juce::Range<int> slice, int blockLength);
    void processSlice(juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi,
                      const ParameterValues& values);

    void recordHeldKeys(const juce::MidiBuffer& midi);
    void renderVoices(const juce::MidiBuffer& midi, Samples mono);
    void runLayerEq(Samples layer);
    bool layerEqHasDiedAway() const;
    void runPreamp(Samples mono, const ParameterValues& values);
    void runModulation(Samples mono, juce::AudioBuffer<float>& buffer, const ParameterValues& values);
    void runSpaces(juce::AudioBuffer<float>& buffer, const ParameterValues& values);
    void applyOutputGain(juce::AudioBuffer<float>& buffer, const ParameterValues& values);

    // Held by the threads that store, restore and choose; never by the audio thread.
    std::recursive_mutex stateMutex;
    PianoModel loadedPianoModel;
    HandOver<PianoModel> pianoModelHandOver;

    // The rest belongs to the audio thread, and to prepareToPlay while that stands still.
    float hostBpm = 120.0f;
    float currentSampleRate = 44100.0f;
    juce::AudioBuffer<float> monoBuffer, layerBuffer;
    std::vector<Float4> frameBuffer;
    size_t framesOfSilence = 0; // at the start of frameBuffer
    bool restForbidden = false;
    juce::MidiBuffer sliceMidi;

    PianoModel pianoModel;
    EPSynth synth{pianoModel, settings};
    NoteSampleLayer noteSampleLayer{settings};
    Biquad4Filter layerEq;
    Float4 layerEqPipeline;

    ToneControl toneControl;
    BiquadFilter preDrivePeak, postDrivePeak;
    DriveStage drive;
    LookaheadCompressor compressor;

    ChorusEffect chorus;
    TremoloEffect tremolo;
    VibratoEffect vibrato;
    PhaserEffect phaser;
    TempoDelay delay;

    LinearRamp outputGain;

    JUCE_DECLARE_NON_COPYABLE(ElectricPianoAudioProcessor)
};

} // namespace velvane
