#include "effects/PartitionedConvolution.h"

#include <bit>

namespace velvane
{
namespace
{

constexpr size_t framesPerTailPartition = 8;

size_t divideRoundingUp(size_t numerator, size_t denominator)
{
    return (numerator + denominator - 1) / denominator;
}

/** sum += a × b, bin by bin, on spectra of `vectors` Float4s of real parts and as many of imaginary ones. */
void multiplyAdd(const Float4* a, const Float4* b, Float4* sum, size_t vectors)
{
    const Float4 *aIm = a + vectors, *bIm = b + vectors;
    Float4* sumIm = sum + vectors;
    for (size_t v = 0; v < vectors; ++v)
    {
        sum[v] += a[v] * b[v] - aIm[v] * bIm[v];
        sumIm[v] += a[v] * bIm[v] + aIm[v] * b[v];
    }
}

} // namespace

PartitionedConvolution::Layout::Layout(size_t frameLength)
    : frame(frameLength), tail(framesPerTailPartition * frameLength), tailStart(2 * tail - frame)
{
}

size_t PartitionedConvolution::Layout::frameLengthFor(int maxBlockSize)
{
    return std::clamp<size_t>(std::bit_floor(static_cast<size_t>(std::max(maxBlockSize, 1))), 32, 256);
}

size_t PartitionedConvolution::Layout::headCount(size_t responseLength) const
{
    return std::clamp<size_t>(divideRoundingUp(responseLength, frame), 1, tailStart / frame);
}

size_t PartitionedConvolution::Layout::tailCount(size_t responseLength) const
{
    return responseLength > tailStart ? divideRoundingUp(responseLength - tailStart, tail) : 0;
}

PartitionedConvolution::Transform::Transform(size_t partitionLength)
    : fft(std::bit_width(2 * partitionLength) - 1), length(partitionLength), vectors(partitionLength / 4 + 1)
{
}

void PartitionedConvolution::Transform::forward(std::span<const float> samples, Float4* spectrum,
                                                std::span<float> scratch) const
{
    std::ranges::copy(samples, scratch.begin());
    std::fill(scratch.begin() + static_cast<ptrdiff_t>(samples.size()),
              scratch.begin() + static_cast<ptrdiff_t>(2 * length), 0.0f);
    fft.performRealOnlyForwardTransform(scratch.data(), true);

    // The transform leaves bin i's real part at 2i and its imaginary part at 2i + 1. The last vector holds
    // only the bin at half the rate.
    Float4 *re = spectrum, *im = spectrum + vectors;
    const float* bins = scratch.data();
    for (size_t v = 0; v + 1 < vectors; ++v, bins += 8)
    {
        const Float4 low = Float4::load(bins), high = Float4::load(bins + 4);
        re[v] = shuffle<0, 2, 0, 2>(low, high);
        im[v] = shuffle<1, 3, 1, 3>(low, high);
    }
    re[vectors - 1] = {bins[0], 0.0f, 0.0f, 0.0f};
    im[vectors - 1] = {bins[1], 0.0f, 0.0f, 0.0f};
}

std::span<const float> PartitionedConvolution::Transform::inverse(const Float4* spectrum,
                                                                  std::span<float> scratch) const
{
    const Float4 *re = spectrum, *im = spectrum + vectors;
    float* bins = scratch.data();
    for (size_t v = 0; v + 1 < vectors; ++v, bins += 8)
    {
        shuffle<0, 2, 1, 3>(shuffle<0, 1, 0, 1>(re[v], im[v])).store(bins);
        shuffle<0, 2, 1, 3>(shuffle<2, 3, 2, 3>(re[v], im[v])).store(bins + 4);
    }
    bins[0] = re[vectors - 1][0];
    bins[1] = im[vectors - 1][0];

    fft.performRealOnlyInverseTransform(scratch.data());
    return scratch.subspan(length, length);
}

void PartitionedConvolution::prepare(int maxBlockSize, size_t longestResponse)
{
    layout = Layout(Layout::frameLengthFor(maxBlockSize));
    headTransform.emplace(layout.frame);
    tailTransform.emplace(layout.tail);

    for (auto& channel : channels)
    {
        channel.input.assign(2 * layout.tail, 0.0f);
        channel.tailOutput.assign(layout.tail, 0.0f);
        channel.headInputs.assign(layout.headCount(longestResponse) * headTransform->spectrumSize(), {});
        channel.tailInputs.assign(layout.tailCount(longestResponse) * tailTransform->spectrumSize(), {});
        channel.headSum.assign(headTransform->spectrumSize(), {});
        channel.tailSum.assign(tailTransform->spectrumSize(), {});
    }
    inputScratch.assign(2 * layout.tail, 0.0f);
    transformScratch.assign(4 * layout.tail, 0.0f);
    spectrumScratch.assign(headTransform->spectrumSize(), {});
}

PartitionedConvolution::Response
PartitionedConvolution::partition(const juce::AudioBuffer<float>& samples) const
{
    Response response;
    response.numSamples = static_cast<size_t>(samples.getNumSamples());
    response.headCount = layout.headCount(response.numSamples);
    response.tailCount = layout.tailCount(response.numSamples);

    std::vector<float> scratch(4 * layout.tail);
    for (size_t index = 0; index < numChannels; ++index)
    {
        const int source = std::min(static_cast<int>(index), samples.getNumChannels() - 1);
        const std::span<const float> channel(samples.getReadPointer(source), response.numSamples);

        const auto transformPartitions =
            [&](const Transform& transform, size_t start, size_t count, std::vector<Float4>& spectra)
        {
            spectra.resize(count * transform.spectrumSize());
            for (size_t i = 0; i < count; ++i)
            {
                const size_t from = std::min(start + i * transform.length, channel.size());
                transform.forward(channel.subspan(from, std::min(transform.length, channel.size() - from)),
                                  spectra.data() + i * transform.spectrumSize(), scratch);
            }
        };
        transformPartitions(*headTransform, 0, response.headCount, response.head[index]);
        transformPartitions(*tailTransform, layout.tailStart, response.tailCount, response.tail[index]);
    }
    return response;
}

void PartitionedConvolution::reset(const Response& response)
{
    time = framePosition = headSlot = 0;
    for (size_t index = 0; index < numChannels; ++index)
    {
        auto& channel = channels[index];
        std::ranges::fill(channel.input, 0.0f);
        std::ranges::fill(channel.tailOutput, 0.0f);
        std::fill_n(channel.headInputs.begin(), response.headCount * headTransform->spectrumSize(), Float4());
        std::fill_n(channel.tailInputs.begin(), response.tailCount * tailTransform->spectrumSize(), Float4());
        std::ranges::fill(channel.headSum, Float4());
        std::ranges::fill(channel.tailSum, Float4());

        // The second channel's tail is transformed half a partition later, so that the two channels do not
        // both transform in the same frame.
        channel.tailPhase = index * layout.framesPerTail() / numChannels;
        channel.tailSlot = 0;
    }
}

void PartitionedConvolution::process(const Response& response, std::array<float*, numChannels> samples,
                                     size_t numSamples)
{
    jassert(response.headCount * headTransform->spectrumSize() <= channels[0].headInputs.size() &&
            response.tailCount * tailTransform->spectrumSize() <= channels[0].tailInputs.size());

    for (size_t done = 0; done < numSamples;)
    {
        const size_t length = std::min(numSamples - done, layout.frame - framePosition);
        for (size_t index = 0; index < numChannels; ++index)
        {
            auto& channel = channels[index];
            if (framePosition == 0)
                startFrame(response, channel, index);

            const size_t mask = channel.input.size() - 1;
            for (size_t i = 0; i < length; ++i)
                channel.input[(time + i) & mask] = samples[index][done + i];
            convolveHead(response, channel, index, samples[index] + done, length);
        }

        time += length;
        done += length;
        framePosition += length;
        if (framePosition == layout.frame)
        {
            framePosition = 0;
            headSlot = (headSlot + 1) % response.headCount;
        }
    }
}

void PartitionedConvolution::startFrame(const Response& response, Channel& channel, size_t index)
{
    const size_t size = headTransform->spectrumSize(), count = response.headCount;
    std::ranges::fill(channel.headSum, Float4());
    for (size_t i = 1; i < count; ++i)
        multiplyAdd(channel.headInputs.data() + (headSlot + count - i) % count * size,
                    response.head[index].data() + i * size, channel.headSum.data(), headTransform->vectors);

    if (response.tailCount > 0)
        workOnTail(response, channel, index);
}

void PartitionedConvolution::workOnTail(const Response& response, Channel& channel, size_t index)
{
    const Transform& transform = *tailTransform;
    const size_t size = transform.spectrumSize(), count = response.tailCount, frames = layout.framesPerTail();

    if (channel.tailPhase == 0)
    {
        channel.tailSlot = (channel.tailSlot + 1) % count;
        transform.forward(inputFrom(channel, time - 2 * layout.tail, 2 * layout.tail),
                          channel.tailInputs.data() + channel.tailSlot * size, transformScratch);
        std::ranges::fill(channel.tailSum, Float4());
    }

    for (size_t i = channel.tailPhase * count / frames; i < (channel.tailPhase + 1) * count / frames; ++i)
        multiplyAdd(channel.tailInputs.data() + (channel.tailSlot + count - i) % count * size,
                    response.tail[index].data() + i * size, channel.tailSum.data(), transform.vectors);

    if (channel.tailPhase == frames - 1)
    {
        const auto result = transform.inverse(channel.tailSum.data(), transformScratch);
        const size_t mask = channel.tailOutput.size() - 1;
        for (size_t i = 0; i < result.size(); ++i)
            channel.tailOutput[(time + i) & mask] += result[i];
    }
    channel.tailPhase = (channel.tailPhase + 1) % frames;
}

void PartitionedConvolution::convolveHead(const Response& response, Channel& channel, size_t index,
                                          float* samples, size_t numSamples)
{
    // The present frame so far, after the one before it, and then nothing: once the frame is complete, this
    // is the spectrum that the next frames use.
    const Transform& transform = *headTransform;
    Float4* present = channel.headInputs.data() + headSlot * transform.spectrumSize();
    transform.forward(
        inputFrom(channel, time - framePosition - layout.frame, layout.frame + framePosition + numSamples),
        present, transformScratch);

    std::ranges::copy(channel.headSum, spectrumScratch.begin());
    multiplyAdd(present, response.head[index].data(), spectrumScratch.data(), transform.vectors);
    const auto result = transform.inverse(spectrumScratch.data(), transformScratch).subspan(framePosition);

    const size_t mask = channel.tailOutput.size() - 1;
    for (size_t i = 0; i < numSamples; ++i)
    {
        float& tail = channel.tailOutput[(time + i) & mask];
        samples[i] = result[i] + tail;
        tail = 0.0f;
    }
}

std::span<const float> PartitionedConvolution::inputFrom(const Channel& channel, size_t from, size_t count)
{
    const size_t mask = channel.input.size() - 1;
    for (size_t i = 0; i < count; ++i)
        inputScratch[i] = channel.input[(from + i) & mask];
    return std::span(inputScratch).first(count);
}

} // namespace velvane
