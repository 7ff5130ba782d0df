/*
 * Turns each host block of MIDI into stereo sound. processBlock() cuts the block into slices that
 * fit the working buffers, and processSlice() takes each one through voices, mono preamp,
 * modulation, stereo effects and output gain, in that order. The modulation stage widens the mono
 * signal into frames and then writes the host's channels. Filters, effects and gain ramps keep
 * their state from slice to slice, so slices must run in time order. Most steps skip their work on
 * silence, but only once their own state has died away, and forbidRest() turns that off.
 */
#include "core/ElectricPianoAudioProcessor.h"

#include "core/EffectSettings.h"
#include "dsp/BiquadDesign.h"
#include "dsp/Confine.h"
#include "dsp/Silence.h"
#include "resources/EmbeddedResources.h"

namespace velvane
{
namespace
{

// Only a damaged piano or sample comes near this; it is all that can ever reach the host.
constexpr float outputLimit = 16.0f;

// Every response is scaled to the same energy, which does not make the piano equally loud through each.
constexpr std::array<float, cabinetResources.size()> cabinetMakeupGainsDb{4.2f, 4.2f, 3.0f, 3.0f, 0.0f,
                                                                          0.0f, 4.7f, 4.7f, 4.5f, 4.5f};

/** A complete channel message. Anything longer is of no use here, and JUCE would allocate to look at it. */
bool isPlayable(const juce::MidiMessageMetadata& event)
{
    const std::span bytes(event.data, static_cast<size_t>(event.numBytes));
    // The emptiness test must come first, as the others read bytes[0]. 90 3C 40 passes; 90 3C is
    // too short for its status, 90 3C 80 has a data byte with the top bit set, and F8 is no
    // channel message. Later code relies on this when it indexes by data byte without a check.
    return !bytes.empty() && bytes[0] >= 0x80 && bytes[0] < 0xf0 &&
           event.numBytes == juce::MidiMessage::getMessageLengthFromFirstByte(bytes[0]) &&
           std::ranges::all_of(bytes.subspan(1), [](juce::uint8 byte) { return byte < 0x80; });
}

BiquadCoefficients designVoicingPeak(double sampleRate, const VoicingBand& band)
{
    return designPeak(sampleRate, band.frequencyHz, band.q, band.gain).stableOrFlat();
}

/** Rests on silence (dsp/Silence.h) once the filter has died away, where it may. */
void runFilter(BiquadFilter& filter, std::span<float> samples, bool mayRest)
{
    // Silent input is not enough: a filter that still holds something has a tail to play, which
    // returning here would cut off.
    if (mayRest && filter.holdsNothing() && isSilent(samples))
        return;

    for (float& sample : samples)
        sample = filter.processSample(sample);

    // The sum is finite only if both state values are, so one test covers the two. Without the
    // reset, a NaN in the state would feed back into every later sample.
    if (!confine(samples, busLimit) || !std::isfinite(filter.z1 + filter.z2))
        filter.reset();
}

/** A loop that the compiler makes four wide. JUCE's takes several times as long over a block this short. */
void applyGain(std::span<float> samples, float gain)
{
    for (float& sample : samples)
        sample *= gain;
}

std::span<float> channelOf(juce::AudioBuffer<float>& buffer, int channel)
{
    return {buffer.getWritePointer(channel), static_cast<size_t>(buffer.getNumSamples())};
}

// Raises the peak unless it is already as high. A NaN compares false and changes nothing.
void raiseTo(std::atomic<float>& peak, float value)
{
    float seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the value is compared afresh with whatever another thread
    // has just stored.
    while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed))
    {
    }
}

} // namespace

void ElectricPianoAudioProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;

    // Must come before any return, so that an early one gives silence. runModulation() also counts
    // on it when it leaves the channels unwritten.
    buffer.clear();
    const int maxSliceLength = monoBuffer.getNumSamples();
    // A slice length of zero would also keep the loop below from ever advancing.
    if (maxSliceLength == 0 || buffer.getNumChannels() < numOutputChannels)
        return;

    readTempo();
    // Taken between blocks, so that all slices of a block play the same model.
    takeNewPianoModel();
    const ParameterValues values(*this);

    // Hosts do send more than they announced. An empty block still has its MIDI and parameters taken.
    const int length = buffer.getNumSamples();
    // With room for 512 samples, a block of 1000 runs as slices of 512 and 488. A block of 0 runs
    // once, with an empty slice.
    int start = 0;
    do
    {
        const int sliceLength = std::min(length - start, maxSliceLength);
        // Refers to the host's own memory from start onwards, so what a slice writes needs no
        // copying back.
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
    runSpaces(buffer, values);
    applyOutputGain(buffer, values);
}

// Makes everything run even on silence: the effects through their own flag, the filters, voices
// and output gain here through restForbidden.
void ElectricPianoAudioProcessor::forbidRest()
{
    for (RestsOnSilence* stage : std::initializer_list<RestsOnSilence*>{
             &toneControl, &drive, &compressor, &chorus, &tremolo, &vibrato, &phaser, &delay, &reverb,
             &cabinetStage, &roomStage})
        stage->forbidRest();
    restForbidden = true;
}

void ElectricPianoAudioProcessor::readTempo()
{
    // Without a play head, position or tempo, the last known tempo stays in use. NaN has to be
    // refused by name, since clamp would let it through; an infinite tempo ends at a limit.
    if (const auto* playHead = getPlayHead())
        if (const auto position = playHead->getPosition())
            if (const auto bpm = position->getBpm(); bpm && !std::isnan(*bpm))
                hostBpm = static_cast<float>(
                    std::clamp<double>(*bpm, TempoDelay::slowestBpm, TempoDelay::fastestBpm));
}

void ElectricPianoAudioProcessor::takeNewPianoModel()
{
    if (const auto* newModel = pianoModelHandOver.take())
    {
        pianoModel = *newModel;
        // The coefficients derive from the model and the sample rate, so a new model needs them
        // designed again before the next slice.
        designVoicingFilters();
    }
}

void ElectricPianoAudioProcessor::designVoicingFilters()
{
    const auto& bands = pianoModel.sampleEq;
    layerEq.setCoefficients(designFourBandEq(currentSampleRate, lanesOf(bands, &VoicingBand::frequencyHz),
                                             lanesOf(bands, &VoicingBand::q),
                                             lanesOf(bands, &VoicingBand::gain))
                                .stableOrFlat());
    preDrivePeak.setCoefficients(designVoicingPeak(currentSampleRate, pianoModel.voicingPeakA));
    postDrivePeak.setCoefficients(designVoicingPeak(currentSampleRate, pianoModel.voicingPeakB));
}

void ElectricPianoAudioProcessor::collectSliceMidi(const juce::MidiBuffer& midi, juce::Range<int> slice,
                                                   int blockLength)
{
    sliceMidi.clear();
    for (const auto event : midi)
    {
        // A stray event is moved into the block rather than lost. In a block of 1000, one stamped
        // 1200 goes to 999, which is 487 in a slice that starts at 512. An empty block puts all at
        // 0, and as an empty slice contains no position, the test below lets them in by the
        // block's length.
        const int position = std::clamp(event.samplePosition, 0, std::max(blockLength - 1, 0));
        if ((slice.contains(position) || blockLength == 0) && isPlayable(event))
            sliceMidi.addEvent(event.data, event.numBytes, position - slice.getStart());
    }
}

void ElectricPianoAudioProcessor::recordHeldKeys(const juce::MidiBuffer& midi)
{
    for (const auto event : midi)
    {
        // Masking drops the channel, so a key is shared by all channels. A note-on of velocity 0
        // stores 0, just as a note-off does. The key is below 128 because isPlayable() has checked
        // it.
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

    // Voices and key noises that have all stopped are left alone until a message comes.
    const bool mayPlay =
        !midi.isEmpty() || synth.isSounding() || noteSampleLayer.isSounding() || restForbidden;
    // When only the equaliser still rings, the code goes on with an empty layer, so that its tail
    // is heard. On return mono is already zeroed.
    if (!mayPlay && layerEqHasDiedAway())
        return;

    std::ranges::fill(layer, 0.0f);
    if (mayPlay)
    {
        // Renders into the memory that mono views. The synth takes the messages first, then is
        // handed to the key noises along with the same messages.
        synth.renderNextBlock(monoBuffer, midi, 0, numSamples);
        noteSampleLayer.processNoteOns(layerBuffer.getArrayOfWritePointers(), 1, midi, numSamples, synth);
    }

    runLayerEq(layer);
    juce::FloatVectorOperations::add(mono.data(), layer.data(), numSamples);
}

void ElectricPianoAudioProcessor::runLayerEq(Samples layer)
{
    // Rests on silence (dsp/Silence.h) once the equaliser has died away.
    if (!restForbidden && isSilent(layer) && layerEqHasDiedAway())
        return;

    // The four bands are in series, yet cost one four-lane step: a sample moves down one lane at a time
    // and comes out three samples late.
    for (float& sample : layer)
    {
        // Each lane takes in what its neighbour gave one step earlier. Lane 0 therefore gives the
        // finished output for the sample that entered three steps before.
        layerEqPipeline = layerEq.processSample(shiftIn<0>(layerEqPipeline, sample));
        sample = layerEqPipeline[0];
    }

    if (!confine(layer, busLimit))
    {
        layerEq.reset();
        layerEqPipeline = Float4();
    }
}

bool ElectricPianoAudioProcessor::layerEqHasDiedAway() const
{
    // Both must be empty: up to three samples may still be on their way between bands, apart from
    // what the filters remember.
    return isSilent(layerEqPipeline) && layerEq.holdsNothing();
}

void ElectricPianoAudioProcessor::runPreamp(Samples mono, const ParameterValues& values)
{
    toneControl.process(mono, toneSettings(values));
    runFilter(preDrivePeak, mono, !restForbidden);
    applyGain(mono, pianoModel.preDriveGain);
    drive.process(mono, {.drive = values[Parameter::drive], .regionDrive = pianoModel.driveVoicing});
    runFilter(postDrivePeak, mono, !restForbidden);
    compressor.process(mono);
}

void ElectricPianoAudioProcessor::runModulation(Samples mono, juce::AudioBuffer<float>& buffer,
                                                const ParameterValues& values)
{
    // Stages at rest leave the frames alone, and the output channels were cleared for the block: a
    // silence already in the frames need not be copied in, nor, left as it was, out.
    const std::span frames(frameBuffer.data(), mono.size());
    // Tests for exact zeros, since skipping the copy must not change the result. framesOfSilence
    // counts the leading frames known to be zero: after a silent slice of 256, one of 512 is
    // filled again.
    const bool silent = allWithin(mono, 0.0f);
    if (!silent || framesOfSilence < frames.size())
        std::ranges::transform(mono, frames.begin(),
                               [](float sample) { return Float4(sample, sample, 0.0f, 0.0f); });

    chorus.process(frames, chorusSettings(values));
    tremolo.process(frames, tremoloSettings(values));
    vibrato.process(frames, vibratoSettings(values));
    phaser.process(frames, phaserSettings(values));

    // Looked at after the stages have run, as an echo or tail may sound on after the input stops.
    // Any sound sets the count to 0, which forces the next slice to be copied in.
    framesOfSilence = silent && allWithin(frames, 0.0f) ? frames.size() : 0;
    if (framesOfSilence > 0)
        return;

    for (int channel = 0; channel < numOutputChannels; ++channel)
        std::ranges::transform(frames, buffer.getWritePointer(channel),
                               [channel](Float4 frame) { return frame[channel]; });
}

void ElectricPianoAudioProcessor::runSpaces(juce::AudioBuffer<float>& buffer, const ParameterValues& values)
{
    const auto left = channelOf(buffer, 0), right = channelOf(buffer, 1);

    delay.process(left, right, delaySettings(values, hostBpm));
    reverb.process(left, right, reverbSettings(values));
    cabinetStage.process(left, right, cabinetSettings(values));
    if (!values.isSet(Parameter::cabinetBypass))
    {
        // The index is asked for after process(), so that the gain belongs to the response in use.
        // A makeup of 4.2 dB multiplies by about 1.62.
        const float makeupGain = dbToGain(cabinetMakeupGainsDb[cabinetStage.getIndexInUse()]);
        for (const auto channel : {left, right})
            applyGain(channel, makeupGain);
    }
    roomStage.process(left, right, roomSettings(values));
}

void ElectricPianoAudioProcessor::applyOutputGain(juce::AudioBuffer<float>& buffer,
                                                  const ParameterValues& values)
{
    const auto numSamples = static_cast<size_t>(buffer.getNumSamples());
    const std::array channels{channelOf(buffer, 0), channelOf(buffer, 1)};

    outputGain.setTarget(values[Parameter::outputGain], buffer.getNumSamples());

    // Silence leaves the meters falling.
    if (!restForbidden && isSilent(channels[0]) && isSilent(channels[1]))
    {
        // Moves the gain ramp on by the samples not played, so that it stands where it would have
        // if they had been.
        outputGain.skip(numSamples);
        return;
    }

    for (size_t i = 0; i < numSamples; ++i)
    {
        // One step of the ramp serves both channels, which keeps them equally loud while the gain
        // moves.
        const float gain = outputGain.next();
        for (const auto channel : channels)
            channel[i] *= gain;
    }

    for (size_t channel = 0; channel < channels.size(); ++channel)
    {
        // Limited after the gain, which could lift samples past the limit again, and before the
        // peak is read, so that the meters show what the host gets.
        confine(channels[channel], outputLimit);
        raiseTo(outputPeaks[channel],
                juce::FloatVectorOperations::findMaximum(channels[channel].data(), numSamples));
    }
}

} // namespace velvane
