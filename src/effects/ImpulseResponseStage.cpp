#include "effects/ImpulseResponseStage.h"

#include "dsp/Confine.h"
#include "dsp/Silence.h"

#include <utility>

namespace velvane
{
namespace
{

constexpr size_t numChannels = PartitionedConvolution::numChannels;
constexpr double referenceRate = 44100.0;

// JUCE scales a response to an energy of 1/64, which is 18 dB down.
constexpr float wetGain = 3.0f;

// How long JUCE's mixer takes to glide to a new mix.
constexpr double mixerGlideSeconds = 0.05;

/** The response as JUCE's convolution makes it of a file: resampled to the rate, and scaled to that energy.
    JUCE keeps it to itself, so it is brought out by playing an impulse through. */
juce::AudioBuffer<float> loadResponse(ResourceBytes wav, double sampleRate,
                                      juce::dsp::ConvolutionMessageQueue& loader)
{
    using Engine = juce::dsp::Convolution;

    Engine engine(loader);
    if (!wav.empty())
        engine.loadImpulseResponse(wav.data(), wav.size(), Engine::Stereo::yes, Engine::Trim::no, 0,
                                   Engine::Normalise::yes);

    // Preparing an engine finishes its loading. The impulse goes through in blocks of 40 to 80 ms: in shorter
    // ones it would take many more steps, and longer ones would take longer to plan.
    const auto blockLength = static_cast<size_t>(juce::nextPowerOfTwo(juce::roundToInt(sampleRate / 24.0)));
    engine.prepare({sampleRate, static_cast<juce::uint32>(blockLength), numChannels});

    juce::AudioBuffer<float> response(numChannels, std::max(engine.getCurrentIRSize(), 1));
    response.clear();
    for (int channel = 0; channel < response.getNumChannels(); ++channel)
        response.setSample(channel, 0, 1.0f);

    const juce::dsp::AudioBlock<float> whole(response);
    for (size_t start = 0; start < whole.getNumSamples(); start += blockLength)
    {
        auto block = whole.getSubBlock(start, std::min(blockLength, whole.getNumSamples() - start));
        engine.process(juce::dsp::ProcessContextReplacing<float>(block));
    }
    return response;
}

} // namespace

ImpulseResponseStage::ImpulseResponseStage()
{
    mixer.setMixingRule(juce::dsp::DryWetMixingRule::balanced);
    mixer.setWetMixProportion(0.5f);
}

void ImpulseResponseStage::loadImpulseResponses(std::span<const char* const> resourceNames)
{
    for (const char* name : resourceNames)
        files.push_back(findEmbeddedResource(name));
    loadedFor = {};
}

void ImpulseResponseStage::prepare(double sampleRate, int maxBlockSize)
{
    // At a higher rate the same energy is spread over more samples, which all add up.
    compensation = static_cast<float>(std::sqrt(referenceRate / std::max(sampleRate, referenceRate)));
    sliceLength = static_cast<size_t>(std::max(maxBlockSize, 1));

    // Loading takes a while, and hosts prepare again and again for the same rate and block size.
    const std::pair preparedFor(sampleRate, PartitionedConvolution::Layout::frameLengthFor(maxBlockSize));
    if (std::exchange(loadedFor, preparedFor) != preparedFor)
        loadResponses(sampleRate, maxBlockSize);

    mixer.prepare({sampleRate, static_cast<juce::uint32>(sliceLength), numChannels});
    mixerGlideSamples = static_cast<size_t>(mixerGlideSeconds * sampleRate);
    wasRunning = false;
}

void ImpulseResponseStage::loadResponses(double sampleRate, int maxBlockSize)
{
    std::vector<juce::AudioBuffer<float>> loaded;
    {
        juce::dsp::ConvolutionMessageQueue loader;
        for (const auto wav : files)
            loaded.push_back(loadResponse(wav, sampleRate, loader));
    }

    size_t longest = 0;
    for (const auto& response : loaded)
        longest = std::max(longest, static_cast<size_t>(response.getNumSamples()));
    convolution.prepare(maxBlockSize, longest);

    responses.clear();
    for (const auto& response : loaded)
        responses.push_back(convolution.partition(response));
}

void ImpulseResponseStage::process(std::span<float> left, std::span<float> right, const Settings& settings)
{
    width = settings.width.value_or(width);

    const bool resumed = !std::exchange(wasRunning, !settings.bypassed);
    if (settings.bypassed || responses.empty())
        return;

    // The convolution holds the tail of the response it played last, or of what it heard before a bypass.
    const size_t index = validIndex(selectedIndex);
    if (std::exchange(indexInUse, index) != index || resumed)
        convolution.reset();

    // Back from a bypass, or in its first block after prepare(), it starts where its settings are.
    if (resumed)
        startAt(settings);

    // One sample that is not a number would spoil the output for the whole length of the response.
    const bool silentLeft = confinedIsSilent(left, busLimit);
    const bool silent = confinedIsSilent(right, busLimit) && silentLeft;

    const std::array channels{left.data(), right.data()};
    const Block block(channels.data(), channels.size(), left.size());

    // Once the input has been silent for as long as the response, nothing that the convolution holds can
    // be heard, and it has nothing to do until the input sounds again but move its glides on.
    if (rest.mayRest(left.size(), silent,
                     [&] { return rest.heardOnlySilenceFor(responses[indexInUse].length()); }))
    {
        glideThrough(block, settings);
        return;
    }

    for (size_t start = 0; start < block.getNumSamples(); start += sliceLength)
        processSlice(block.getSubBlock(start, std::min(sliceLength, block.getNumSamples() - start)),
                     settings);
}

void ImpulseResponseStage::startAt(const Settings& settings)
{
    mixInUse = std::clamp(settings.mix, 0.0f, 1.0f);
    mixer.setWetMixProportion(mixInUse);
    mixer.reset();
    mixerGlideLeft = 0;
    widthRamp.reset(width);
}

void ImpulseResponseStage::setMix(float mix)
{
    const float proportion = std::clamp(mix, 0.0f, 1.0f);
    if (std::exchange(mixInUse, proportion) == proportion)
        return;

    mixer.setWetMixProportion(proportion);
    mixerGlideLeft = mixerGlideSamples;
}

void ImpulseResponseStage::glideThrough(Block block, const Settings& settings)
{
    if (settings.width)
    {
        widthRamp.setTarget(width);
        widthRamp.skip(block.getNumSamples());
    }

    // JUCE's mixer cannot be told to skip, so while it glides it mixes the silence with itself.
    setMix(settings.mix);
    for (size_t start = 0; start < block.getNumSamples() && mixerGlideLeft > 0; start += sliceLength)
    {
        const auto slice = block.getSubBlock(start, std::min(sliceLength, block.getNumSamples() - start));
        mixer.pushDrySamples(slice);
        mixWet(slice);
    }
}

size_t ImpulseResponseStage::validIndex(int index) const
{
    return static_cast<size_t>(index) < files.size() ? static_cast<size_t>(index) : 0;
}

void ImpulseResponseStage::processSlice(Block block, const Settings& settings)
{
    mixer.pushDrySamples(block);
    convolution.process(responses[indexInUse], {block.getChannelPointer(0), block.getChannelPointer(1)},
                        block.getNumSamples());

    if (settings.width)
        applyWidth(block);
    block.multiplyBy(wetGain * compensation);

    setMix(settings.mix);
    mixWet(block);
}

void ImpulseResponseStage::mixWet(Block block)
{
    mixer.mixWetSamples(block);
    mixerGlideLeft -= std::min(mixerGlideLeft, block.getNumSamples());
}

void ImpulseResponseStage::applyWidth(Block block)
{
    float* const left = block.getChannelPointer(0);
    float* const right = block.getChannelPointer(1);

    widthRamp.setTarget(width);
    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        // A negative width turns the difference over, and that swaps the sides.
        const float w = widthRamp.next();
        const float scale = 1.0f / (std::max(std::abs(w), 1.0f) + 1.0f);
        const float mid = scale * (left[i] + right[i]);
        const float side = scale * w * (right[i] - left[i]);
        left[i] = mid - side;
        right[i] = mid + side;
    }
}

} // namespace velvane
