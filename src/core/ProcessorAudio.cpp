#include "core/ElectricPianoAudioProcessor.h"

#include "dsp/BiquadDesign.h"
#include "dsp/Confine.h"

namespace velvane
{
namespace
{

constexpr float slowestBpm = 60.0f;
constexpr float fastestBpm = 240.0f;

// Only a damaged piano or sample comes near these: the first keeps the preamp's arithmetic finite, the
// second is all that can ever reach the host.
constexpr float busLimit = 1000.0f;
constexpr float outputLimit = 16.0f;

/** A complete channel message. Anything longer is of no use here, and JUCE would allocate to look at it. */
bool isPlayable(const juce::MidiMessageMetadata& event)
{
    const std::span bytes(event.data, static_cast<size_t>(event.numBytes));
    return !bytes.empty() && bytes[0] >= 0x80 && bytes[0] < 0xf0 &&
           event.numBytes == juce::MidiMessage::getMessageLengthFromFirstByte(bytes[0]) &&
           std::ranges::all_of(bytes.subspan(1), [](juce::uint8 byte) { return byte < 0x80; });
}

BiquadCoefficients designVoicingPeak(double sampleRate, const VoicingBand& band)
{
    return designPeak(sampleRate, band.frequencyHz, band.q, band.gain).stableOrFlat();
}

void runFilter(BiquadFilter& filter, std::span<float> samples)
{
    for (float& sample : samples)
        sample = filter.processSample(sample);

    if (!confine(samples, busLimit) || !std::isfinite(filter.z1 + filter.z2))
        filter.reset();
}

void raiseTo(std::atomic<float>& peak, float value)
{
    float seen = peak.load(std::memory_order_relaxed);
    while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed))
    {
    }
}

} // namespace

void ElectricPianoAudioProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;

    buffer.clear();
    const int maxSliceLength = monoBuffer.getNumSamples();
    if (maxSliceLength == 0 || buffer.getNumChannels() < numOutputChannels)
        return;

    readTempo();
    takeNewPianoModel();
    const ParameterValues values(*this);

    // Hosts do send more than they announced. An empty block still has its MIDI and parameters taken.
    const int length = buffer.getNumSamples();
    int start = 0;
    do
    {
        const int sliceLength = std::min(length - start, maxSliceLength);
        juce::AudioBuffer<float> slice(buffer.getArrayOfWritePointers(), numOutputChannels, start,
                                       sliceLength);
        collectSliceMidi(midi, {start, start + sliceLength}, length);
        processSlice(slice, sliceMidi, values);
        start += sliceLength;
    } while (start < length);
}

void ElectricPianoAudioProcessor::processSlice(juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi,
                                               const ParameterValues& values)
{
    const Samples mono(monoBuffer.getWritePointer(0), static_cast<size_t>(buffer.getNumSamples()));

    recordHeldKeys(midi);
    renderVoices(midi, mono);
    runPreamp(mono, values);
    runModulation(mono, buffer, values);
    applyOutputGain(buffer, values);
}

void ElectricPianoAudioProcessor::readTempo()
{
    if (const auto* playHead = getPlayHead())
        if (const auto position = playHead->getPosition())
            if (const auto bpm = position->getBpm(); bpm && !std::isnan(*bpm))
                hostBpm = static_cast<float>(std::clamp<double>(*bpm, slowestBpm, fastestBpm));
}

void ElectricPianoAudioProcessor::takeNewPianoModel()
{
    if (const auto* newModel = pianoModelHandOver.take())
    {
        pianoModel = *newModel;
        designVoicingFilters();
    }
}

void ElectricPianoAudioProcessor::designVoicingFilters()
{
    const auto lanes = [&bands = pianoModel.sampleEq](float VoicingBand::*field)
    { return Float4(bands[0].*field, bands[1].*field, bands[2].*field, bands[3].*field); };

    layerEq.setCoefficients(designFourBandEq(currentSampleRate, lanes(&VoicingBand::frequencyHz),
                                             lanes(&VoicingBand::q), lanes(&VoicingBand::gain)));
    preDrivePeak.setCoefficients(designVoicingPeak(currentSampleRate, pianoModel.voicingPeakA));
    postDrivePeak.setCoefficients(designVoicingPeak(currentSampleRate, pianoModel.voicingPeakB));
}

void ElectricPianoAudioProcessor::collectSliceMidi(const juce::MidiBuffer& midi, juce::Range<int> slice,
                                                   int blockLength)
{
    sliceMidi.clear();
    for (const auto event : midi)
    {
        const int position = std::clamp(event.samplePosition, 0, std::max(blockLength - 1, 0));
        if ((slice.contains(position) || blockLength == 0) && isPlayable(event))
            sliceMidi.addEvent(event.data, event.numBytes, position - slice.getStart());
    }
}

void ElectricPianoAudioProcessor::recordHeldKeys(const juce::MidiBuffer& midi)
{
    for (const auto event : midi)
    {
        const int status = event.data[0] & 0xf0;
        if (status == 0x80 || status == 0x90)
            heldVelocities[event.data[1]].store(status == 0x90 ? event.data[2] : 0,
                                                std::memory_order_relaxed);
    }
}

void ElectricPianoAudioProcessor::renderVoices(const juce::MidiBuffer& midi, Samples mono)
{
    const int numSamples = static_cast<int>(mono.size());
    const Samples layer(layerBuffer.getWritePointer(0), mono.size());
    std::ranges::fill(mono, 0.0f);
    std::ranges::fill(layer, 0.0f);

    synth.renderNextBlock(monoBuffer, midi, 0, numSamples);
    noteSampleLayer.processNoteOns(layerBuffer.getArrayOfWritePointers(), 1, midi, numSamples, synth);

    runLayerEq(layer);
    juce::FloatVectorOperations::add(mono.data(), layer.data(), numSamples);
}

void ElectricPianoAudioProcessor::runLayerEq(Samples layer)
{
    // The four bands are in series, yet cost one four-lane step: a sample moves down one lane at a time
    // and comes out three samples late.
    for (float& sample : layer)
    {
        layerEqPipeline = layerEq.processSample(shiftIn<0>(layerEqPipeline, sample));
        sample = layerEqPipeline[0];
    }

    if (!confine(layer, busLimit))
    {
        layerEq.reset();
        layerEqPipeline = Float4();
    }
}

void ElectricPianoAudioProcessor::runPreamp(Samples mono, const ParameterValues&)
{
    runFilter(preDrivePeak, mono);
    juce::FloatVectorOperations::multiply(mono.data(), pianoModel.preDriveGain, mono.size());
    runFilter(postDrivePeak, mono);
}

void ElectricPianoAudioProcessor::runModulation(Samples mono, juce::AudioBuffer<float>& buffer,
                                                const ParameterValues&)
{
    const std::span frames(frameBuffer.data(), mono.size());
    std::ranges::transform(mono, frames.begin(),
                           [](float sample) { return Float4(sample, sample, 0.0f, 0.0f); });

    for (int channel = 0; channel < numOutputChannels; ++channel)
        std::ranges::transform(frames, buffer.getWritePointer(channel),
                               [channel](Float4 frame) { return frame[channel]; });
}

void ElectricPianoAudioProcessor::applyOutputGain(juce::AudioBuffer<float>& buffer,
                                                  const ParameterValues& values)
{
    const auto numSamples = static_cast<size_t>(buffer.getNumSamples());
    const std::array channels{Samples(buffer.getWritePointer(0), numSamples),
                              Samples(buffer.getWritePointer(1), numSamples)};

    outputGain.setTarget(values[Parameter::outputGain], buffer.getNumSamples());
    for (size_t i = 0; i < numSamples; ++i)
    {
        const float gain = outputGain.next();
        for (const auto channel : channels)
            channel[i] *= gain;
    }

    for (size_t channel = 0; channel < channels.size(); ++channel)
    {
        confine(channels[channel], outputLimit);
        raiseTo(outputPeaks[channel],
                juce::FloatVectorOperations::findMaximum(channels[channel].data(), numSamples));
    }
}

} // namespace velvane
