/*
 * Builds the instrument and readies it for playing. The constructor adds the parameters, fills in
 * the piano model, loads impulse responses and key noises, chooses a piano and applies a preset
 * last, so that the stored state lands on an instrument that is already complete. prepareToPlay
 * then sizes the buffers and prepares the stages for the sample rate and block size it is given.
 */
#include "core/ElectricPianoAudioProcessor.h"

#include "files/FileReading.h"
#include "resources/EmbeddedResources.h"

#include <cstdio>

namespace velvane
{
namespace
{

// Room for some 7000 events in one block, far more than a host sends.
constexpr size_t sliceMidiBytes = 64 * 1024;

void detuneAtRandom(PianoModel& model)
{
    // nextInt gives 0 to 32767, so the detuning runs from -1 (for 0) to 1 (for 32767). The
    // generator seeds itself differently each time, so no two instances need share a tuning.
    juce::Random random;
    for (float& detune : model.keyDetune)
        detune = static_cast<float>(random.nextInt(32768)) / 16383.5f - 1.0f;
}

} // namespace

ElectricPianoAudioProcessor::ElectricPianoAudioProcessor()
    : juce::AudioProcessor(BusesProperties().withOutput("Output", juce::AudioChannelSet::stereo(), true))
{
    // The order of the rows becomes JUCE's parameter index, by which values are looked up later.
    // The processor takes ownership of each released pointer.
    for (const auto& spec : parameterSpecs)
        addParameter(createHostParameter(spec).release());

    detuneAtRandom(loadedPianoModel);
    // Copied after the detuning, so that both models start with the same keys.
    pianoModel = loadedPianoModel;

    for (const char* name : cabinetResources)
        if (findEmbeddedResource(name).empty())
            std::printf("FEL: %s\n", name);
    cabinetStage.loadImpulseResponses(cabinetResources);
    roomStage.loadImpulseResponses(roomResources);
    loadKeyNoises();
    pianoLibrary.scanFolder(AppDataFolders::resolve(productName, "Pianos"));
    selectPiano(0);
    applyStartUpPreset();
}

void ElectricPianoAudioProcessor::loadKeyNoises()
{
    const AppDataFolders folders(productName);
    const auto noteOnFile = folders.loadFile("appdata/EPNoteOn.instr", maxFileBytes::instrument);
    const auto noteOffFile = folders.loadFile("appdata/EPNoteoff.instr", maxFileBytes::instrument);

    // Both files or neither: one alone is dropped.
    if (noteOnFile != nullptr && noteOffFile != nullptr)
        noteSampleLayer.loadInstruments(std::move(*noteOnFile), std::move(*noteOffFile));
}

void ElectricPianoAudioProcessor::applyStartUpPreset()
{
    // When the preset is not listed, the parameters stay as they are, though the library keeps the
    // wanted name as its current one.
    if (!presetLibrary.selectByName("Standard", "Vintage Clean"))
        return;

    const auto preset = presetLibrary.getCurrentPreset();
    if (const auto state = presetLibrary.loadPresetData(preset.bankIndex, preset.presetIndex))
        restoreState(state->getData(), static_cast<int>(state->getSize()), true);
}

void ElectricPianoAudioProcessor::prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A host that announces 0 samples still gets buffers of one.
    const int maxBlockSize = std::max(maximumExpectedSamplesPerBlock, 1);
    currentSampleRate = static_cast<float>(sampleRate);

    for (auto* buffer : {&monoBuffer, &layerBuffer})
    {
        buffer->setSize(1, maxBlockSize);
        buffer->clear();
    }
    frameBuffer.assign(static_cast<size_t>(maxBlockSize), Float4());
    // The whole buffer has just been filled with empty frames, so all of it counts as silent.
    framesOfSilence = frameBuffer.size();
    // Reserved here, so that adding events on the audio thread need not allocate until this much
    // is used.
    sliceMidi.ensureSize(sliceMidiBytes);

    synth.prepare(sampleRate, maxBlockSize);
    noteSampleLayer.prepare(currentSampleRate);

    designVoicingFilters();
    layerEq.reset();
    layerEqPipeline = Float4();

    toneControl.prepare(sampleRate);
    preDrivePeak.reset();
    drive.prepare(currentSampleRate);
    postDrivePeak.reset();
    compressor.prepare(currentSampleRate, LookaheadCompressor::preampLimiter);

    chorus.prepare(currentSampleRate);
    tremolo.prepare(currentSampleRate);
    vibrato.prepare(currentSampleRate);
    phaser.prepare(currentSampleRate);
    delay.prepare(currentSampleRate);
    reverb.prepare(sampleRate);
    cabinetStage.prepare(sampleRate, maxBlockSize);
    roomStage.prepare(sampleRate, maxBlockSize);

    // Starts the ramp at the present setting.
    outputGain.reset(getParameterValue(Parameter::outputGain));
    for (auto& peak : outputPeaks)
        peak = 0.0f;
}

bool ElectricPianoAudioProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

float ElectricPianoAudioProcessor::getParameterValue(Parameter parameter) const
{
    return readHostParameter(*getParameters()[indexOf(parameter)]);
}

} // namespace velvane
