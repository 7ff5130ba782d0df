#pragma once

// Convolves two channels with one of a list of impulse responses: the cabinet, and the room.
// Every response stays ready at the present rate, so choosing another costs next to nothing.
// Load once, then prepare, then process every block, bypassed or not. It rests on silence
// (dsp/Silence.h) once the input has been silent for as long as the response.

#include "dsp/LinearRamp.h"
#include "dsp/Silence.h"
#include "effects/PartitionedConvolution.h"
#include "resources/EmbeddedResources.h"

#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <optional>
#include <span>
#include <utility>

namespace velvane
{

class ImpulseResponseStage : public RestsOnSilence
{
public:
    struct Settings
    {
        bool bypassed = false;
        float mix = 1.0f; // dry and wet are both at full level at 0.5

        /** Of the wet signal: 1 leaves it alone, 0 makes it mono and -1 swaps its sides. */
        std::optional<float> width = {};
    };

    ImpulseResponseStage();

    /** Takes the names of compiled-in WAV files, which are read when the stage is prepared. A name that is
        missing keeps its place. */
    void loadImpulseResponses(std::span<const char* const> resourceNames);

    /** Allocates. */
    void prepare(double sampleRate, int maxBlockSize);
    void process(std::span<float> left, std::span<float> right, const Settings& settings);

    /** On any thread. An index outside the list means the first. */
    void select(int index) { selectedIndex = static_cast<int>(validIndex(index)); }

    /** The response that the last block went through; for the audio thread. */
    size_t getIndexInUse() const { return indexInUse; }

    /** Written on any thread; takes effect at the next block. */
    std::atomic<int> selectedIndex{0};

private:
    using Block = juce::dsp::AudioBlock<float>;

    void loadResponses(double sampleRate, int maxBlockSize);
    size_t validIndex(int index) const;
    void startAt(const Settings& settings);
    void setMix(float mix);

    /** Moves the glides on through a block of silence, just as working through it would. */
    void glideThrough(Block block, const Settings& settings);

    void processSlice(Block block, const Settings& settings);
    void mixWet(Block block);
    void applyWidth(Block block);

    std::vector<ResourceBytes> files;
    std::pair<double, size_t> loadedFor; // the rate and the frame length
    std::vector<PartitionedConvolution::Response> responses;
    PartitionedConvolution convolution;
    juce::dsp::DryWetMixer<float> mixer;

    size_t indexInUse = 0;
    bool wasRunning = false;
    size_t sliceLength = 0;
    float mixInUse = 0.5f;
    size_t mixerGlideSamples = 0, mixerGlideLeft = 0;
    float compensation = 1.0f;
    float width = 1.0f;
    LinearRamp widthRamp;
};

} // namespace velvane
