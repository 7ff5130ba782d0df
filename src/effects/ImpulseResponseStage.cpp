#include "effects/ImpulseResponseStage.h"

#include "dsp/Confine.h"
#include "resources/EmbeddedResources.h"

#include <utility>

namespace velvane
{
namespace
{

constexpr size_t numChannels = 2;
constexpr double referenceRate = 44100.0;

// The start of a response is convolved block by block, for no latency, and the rest in pieces of this many
// samples, which is cheaper. Longer pieces would save little more, and make some blocks much dearer.
constexpr int headLength = 512;

// JUCE scales a response to an energy of 1/64, which is 18 dB down.
constexpr float wetGain = 3.0f;

int cheapestSliceLength(int maxBlockSize)
{
    // Up to 128 samples JUCE transforms four times the block, and two transforms of 256 beat one of 512.
    return std::clamp(maxBlockSize, 1, maxBlockSize <= 128 ? 64 : headLength);
}

} // namespace

ImpulseResponseStage::ImpulseResponseStage()
{
    mixer.setMixingRule(juce::dsp::DryWetMixingRule::balanced);
    mixer.setWetMixProportion(0.5f);
}

void ImpulseResponseStage::loadImpulseResponses(std::span<const char* const> resourceNames)
{
    using Engine = juce::dsp::Convolution;

    for (const char* name : resourceNames)
    {
        auto& engine =
            *engines.emplace_back(std::make_unique<Engine>(Engine::NonUniform{headLength}, loaderQueue));
        if (const auto wav = findEmbeddedResource(name); !wav.empty())
            engine.loadImpulseResponse(wav.data(), wav.size(), Engine::Stereo::yes, Engine::Trim::no, 0,
                                       Engine::Normalise::yes);
    }
}

void ImpulseResponseStage::prepare(double sampleRate, int maxBlockSize)
{
    // At a higher rate the same energy is spread over more samples, which all add up.
    const double rate = std::max(sampleRate, referenceRate);
    compensation = static_cast<float>(std::sqrt(referenceRate / rate));

    sliceLength = static_cast<size_t>(cheapestSliceLength(maxBlockSize));

    // Preparing an engine finishes its loading, so it is in force from the first sample.
    const juce::dsp::ProcessSpec spec{rate, static_cast<juce::uint32>(sliceLength), numChannels};
    for (const auto& engine : engines)
        engine->prepare(spec);
    mixer.prepare(spec);
    widthRamp.reset(width);
}

void ImpulseResponseStage::process(std::span<float> left, std::span<float> right, const Settings& settings)
{
    width = settings.width.value_or(width);

    const bool resumed = !std::exchange(wasRunning, !settings.bypassed);
    if (settings.bypassed)
        return;

    // An engine that has stood still holds the tail of whatever it last heard.
    const size_t index = validIndex(selectedIndex);
    if (std::exchange(indexInUse, index) != index || resumed)
        engines[index]->reset();

    // One sample that is not a number would spoil the output for the whole length of the response.
    confine(left, busLimit);
    confine(right, busLimit);

    const std::array channels{left.data(), right.data()};
    const Block block(channels.data(), channels.size(), left.size());
    for (size_t start = 0; start < block.getNumSamples(); start += sliceLength)
        processSlice(block.getSubBlock(start, std::min(sliceLength, block.getNumSamples() - start)),
                     settings);
}

size_t ImpulseResponseStage::validIndex(int index) const
{
    return static_cast<size_t>(index) < engines.size() ? static_cast<size_t>(index) : 0;
}

void ImpulseResponseStage::processSlice(Block block, const Settings& settings)
{
    mixer.pushDrySamples(block);
    engines[indexInUse]->process(juce::dsp::ProcessContextReplacing(block));

    if (settings.width)
        applyWidth(block);
    block.multiplyBy(wetGain * compensation);

    mixer.setWetMixProportion(std::clamp(settings.mix, 0.0f, 1.0f));
    mixer.mixWetSamples(block);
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
