/*
 * Turns a response into spectra and convolves two channels with them in place. prepare() fixes the
 * layout that partition() and process() both work by. process() cuts each block at frame ends: at
 * the start of a frame startFrame() sums the products with earlier input, then convolveHead() adds
 * the present frame's product and the tail results that workOnTail() left in a ring. Both channels
 * share one clock, which reset() sets back along with each tail's phase.
 */
#include "effects/PartitionedConvolution.h"

#include <bit>
#include <numbers>

namespace velvane
{
namespace
{

// A power of two, so that the tail's length and its rings are powers of two as the frame is; the
// transforms and the ring masks need that.
constexpr size_t framesPerTailPartition = 8;

size_t divideRoundingUp(size_t numerator, size_t denominator)
{
    return (numerator + denominator - 1) / denominator;
}

/** sum += a × b, bin by bin, on spectra of `bins` real parts followed by as many imaginary ones. */
void multiplyAdd(const float* a, const float* b, float* sum, size_t bins)
{
    for (size_t i = 0; i < bins; i += 4)
    {
        const Float4 aRe = Float4::load(a + i), aIm = Float4::load(a + bins + i);
        const Float4 bRe = Float4::load(b + i), bIm = Float4::load(b + bins + i);
        (Float4::load(sum + i) + aRe * bRe - aIm * bIm).store(sum + i);
        (Float4::load(sum + bins + i) + aRe * bIm + aIm * bRe).store(sum + bins + i);
    }
}

} // namespace

PartitionedConvolution::Layout::Layout(size_t frameLength)
    : frame(frameLength), tail(framesPerTailPartition * frameLength), tailStart(2 * tail - frame)
{
}

size_t PartitionedConvolution::Layout::frameLengthFor(int maxBlockSize)
{
    // The inner bound keeps a size of 0 or less out of the unsigned cast. 480 gives 256, 100 gives
    // 64 and 0 gives 32.
    return std::clamp<size_t>(std::bit_floor(static_cast<size_t>(std::max(maxBlockSize, 1))), 32, 256);
}

size_t PartitionedConvolution::Layout::headCount(size_t responseLength) const
{
    // At least 1 even for an empty response, as process() takes headSlot modulo this count. With a
    // frame of 64 the tail starts at 960, so 1000 samples need 16 partitions but get 15.
    return std::clamp<size_t>(divideRoundingUp(responseLength, frame), 1, tailStart / frame);
}

size_t PartitionedConvolution::Layout::tailCount(size_t responseLength) const
{
    // Compared first because the unsigned difference would wrap for a short response. Of 1000
    // samples, 40 lie beyond 960 and make one partition of 512.
    return responseLength > tailStart ? divideRoundingUp(responseLength - tailStart, tail) : 0;
}

// The length must be a power of two, so that its bit width less one is the transform's order: 9 -
// 1 = 8 for 256. Adding four rounds the length + 1 bins up to a multiple of four, here 257 to 260.
PartitionedConvolution::Transform::Transform(size_t partitionLength)
    : length(partitionLength), paddedBins(partitionLength + 4), fft(std::bit_width(partitionLength) - 1),
      turnsRe(partitionLength), turnsIm(partitionLength)
{
    for (size_t k = 0; k < length; ++k)
    {
        const double angle = -std::numbers::pi * static_cast<double>(k) / static_cast<double>(length);
        turnsRe[k] = static_cast<float>(std::cos(angle));
        turnsIm[k] = static_cast<float>(std::sin(angle));
    }
}

void PartitionedConvolution::Transform::forward(std::span<const float> samples, float* spectrum,
                                                Scratch& scratch) const
{
    float* packed = reinterpret_cast<float*>(scratch.in.data());
    std::ranges::copy(samples, packed);
    std::fill(packed + samples.size(), packed + 2 * length, 0.0f);
    fft.perform(scratch.in.data(), scratch.out.data(), false);
    // The mirror of bin 0 is bin `length`, which the loop loads at k = 0, so bin 0 is repeated
    // there.
    scratch.out[length] = scratch.out[0];

    // Bin k of the even samples is (a + b) / 2 and of the odd ones (a - b) / 2i, where a is bin k of the
    // complex transform and b the conjugate of bin length - k; the odd ones are then turned by k turns.
    const float* bins = reinterpret_cast<const float*>(scratch.out.data());
    float *re = spectrum, *im = spectrum + paddedBins;
    for (size_t k = 0; k < length; k += 4)
    {
        const Float4 first = Float4::load(bins + 2 * k), second = Float4::load(bins + 2 * k + 4);
        const Float4 aRe = shuffle<0, 2, 0, 2>(first, second), aIm = shuffle<1, 3, 1, 3>(first, second);
        // The four bins that end at length - k: 29 to 32 for a length of 32 and k = 0. They lie in
        // rising order, so the shuffles reverse them, and the minus on bIm takes the conjugate.
        const float* mirror = bins + 2 * (length - k - 3);
        const Float4 third = Float4::load(mirror), fourth = Float4::load(mirror + 4);
        const Float4 bRe = shuffle<2, 0, 2, 0>(fourth, third), bIm = -shuffle<3, 1, 3, 1>(fourth, third);

        const Float4 sumRe = aRe + bRe, sumIm = aIm + bIm, differenceRe = aRe - bRe, differenceIm = aIm - bIm;
        const Float4 turnRe = Float4::load(turnsRe.data() + k), turnIm = Float4::load(turnsIm.data() + k);
        ((sumRe + turnRe * differenceIm + turnIm * differenceRe) * 0.5f).store(re + k);
        ((sumIm + turnIm * differenceIm - turnRe * differenceRe) * 0.5f).store(im + k);
    }

    // Bin `length`, at half the rate, is real.
    std::fill(re + length, re + paddedBins, 0.0f);
    std::fill(im + length, im + paddedBins, 0.0f);
    // The turn here is -1, so this is the sum of the even samples less that of the odd ones, which
    // are the two parts of complex bin 0.
    re[length] = bins[0] - bins[1];
}

std::span<const float> PartitionedConvolution::Transform::inverse(const float* spectrum,
                                                                  Scratch& scratch) const
{
    // The other way round: bin k of the complex transform is the even part plus i times the odd part, the
    // odd part turned back first.
    const float *re = spectrum, *im = spectrum + paddedBins;
    float* bins = reinterpret_cast<float*>(scratch.in.data());
    for (size_t k = 0; k < length; k += 4)
    {
        const Float4 aRe = Float4::load(re + k), aIm = Float4::load(im + k);
        // At k = 0 this reads bin `length`, so the products must cover that bin too.
        const Float4 bRe = shuffle<3, 2, 1, 0>(Float4::load(re + length - k - 3)),
                     bIm = -shuffle<3, 2, 1, 0>(Float4::load(im + length - k - 3));

        const Float4 sumRe = aRe + bRe, sumIm = aIm + bIm, differenceRe = aRe - bRe, differenceIm = aIm - bIm;
        const Float4 turnRe = Float4::load(turnsRe.data() + k), turnIm = Float4::load(turnsIm.data() + k);
        const Float4 binRe = (sumRe - turnRe * differenceIm + turnIm * differenceRe) * 0.5f;
        const Float4 binIm = (sumIm + turnRe * differenceRe + turnIm * differenceIm) * 0.5f;
        shuffle<0, 2, 1, 3>(shuffle<0, 1, 0, 1>(binRe, binIm)).store(bins + 2 * k);
        shuffle<0, 2, 1, 3>(shuffle<2, 3, 2, 3>(binRe, binIm)).store(bins + 2 * k + 4);
    }
    // The samples returned lie in scratch.out, so the next transform with the same scratch
    // overwrites them.
    fft.perform(scratch.in.data(), scratch.out.data(), true);

    // The complex transform's samples are the real signal's in pairs.
    return {reinterpret_cast<const float*>(scratch.out.data() + length / 2), length};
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
        // One slot for each partition of the longest response; a shorter one uses only the first
        // slots.
        channel.headInputs.assign(layout.headCount(longestResponse) * headTransform->spectrumSize(), {});
        channel.tailInputs.assign(layout.tailCount(longestResponse) * tailTransform->spectrumSize(), {});
        channel.headSum.assign(headTransform->spectrumSize(), {});
        channel.tailSum.assign(tailTransform->spectrumSize(), {});
    }
    inputScratch.assign(2 * layout.tail, 0.0f);
    scratch = Scratch(layout.tail);
    spectrumScratch.assign(headTransform->spectrumSize(), 0.0f);
}

PartitionedConvolution::Response
PartitionedConvolution::partition(const juce::AudioBuffer<float>& samples) const
{
    Response response;
    response.numSamples = static_cast<size_t>(samples.getNumSamples());
    response.headCount = layout.headCount(response.numSamples);
    response.tailCount = layout.tailCount(response.numSamples);

    Scratch ownScratch(layout.tail);
    for (size_t index = 0; index < numChannels; ++index)
    {
        const int source = std::min(static_cast<int>(index), samples.getNumChannels() - 1);
        const std::span<const float> channel(samples.getReadPointer(source), response.numSamples);

        const auto transformPartitions =
            [&](const Transform& transform, size_t start, size_t count, std::vector<float>& spectra)
        {
            spectra.resize(count * transform.spectrumSize());
            for (size_t i = 0; i < count; ++i)
            {
                // A short last partition, or the empty one of an empty response, is filled up with
                // zeros by forward().
                const size_t from = std::min(start + i * transform.length, channel.size());
                transform.forward(channel.subspan(from, std::min(transform.length, channel.size() - from)),
                                  spectra.data() + i * transform.spectrumSize(), ownScratch);
            }
        };
        transformPartitions(*headTransform, 0, response.headCount, response.head[index]);
        transformPartitions(*tailTransform, layout.tailStart, response.tailCount, response.tail[index]);
    }
    return response;
}

// The spectra of the input from before are left where they are, for they may take megabytes: only those
// of the input since are multiplied, and no sum of products is used before it has been begun again.
void PartitionedConvolution::reset()
{
    // The slots wrap at the current response's counts, so one kept from a longer response could
    // lie outside the next one's ring.
    time = framePosition = headSlot = 0;
    for (size_t index = 0; index < numChannels; ++index)
    {
        auto& channel = channels[index];
        // These two are read without a check: the first frame takes input from before time 0, and
        // the tail's ring is added to every sample.
        std::ranges::fill(channel.input, 0.0f);
        std::ranges::fill(channel.tailOutput, 0.0f);

        // The second channel's tail is transformed half a partition later, so that the two channels do not
        // both transform in the same frame.
        channel.tailPhase = index * layout.framesPerTail() / numChannels;
        channel.tailSlot = 0;
        channel.tailsHeard = 0;
    }
}

void PartitionedConvolution::process(const Response& response, std::array<float*, numChannels> samples,
                                     size_t numSamples)
{
    jassert(response.headCount * headTransform->spectrumSize() <= channels[0].headInputs.size() &&
            response.tailCount * tailTransform->spectrumSize() <= channels[0].tailInputs.size());

    for (size_t done = 0; done < numSamples;)
    {
        // No piece crosses a frame's end. With a frame of 64, two blocks of 100 become 64 and 36,
        // then 28, 64 and 8.
        const size_t length = std::min(numSamples - done, layout.frame - framePosition);
        for (size_t index = 0; index < numChannels; ++index)
        {
            auto& channel = channels[index];
            // This must come before the new input is stored: the tail transforms the whole ring,
            // whose oldest samples this frame overwrites.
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
    std::ranges::fill(channel.headSum, 0.0f);
    // Partition i meets the input of i frames ago; partition 0 is left to convolveHead(). In the
    // third frame framesHeard is 2, so only partitions 1 and 2 are used and slots from before the
    // reset stay unread.
    const size_t framesHeard = time / layout.frame;
    for (size_t i = 1; i < std::min(count, framesHeard + 1); ++i)
        multiplyAdd(channel.headInputs.data() + (headSlot + count - i) % count * size,
                    response.head[index].data() + i * size, channel.headSum.data(),
                    headTransform->paddedBins);

    if (response.tailCount > 0)
        workOnTail(response, channel, index);
}

// Does one frame's share of a cycle: transforms the input in phase 0, multiplies in each phase and
// transforms back in the last. On the first channel, input from frames 0 to 7 is transformed at
// frame 8 and its result begins at frame 15, which is tailStart.
void PartitionedConvolution::workOnTail(const Response& response, Channel& channel, size_t index)
{
    const Transform& transform = *tailTransform;
    const size_t size = transform.spectrumSize(), count = response.tailCount, frames = layout.framesPerTail();

    // Just after a reset, the partition would hold only what was forgotten.
    if (channel.tailPhase == 0 && time > 0)
    {
        channel.tailSlot = (channel.tailSlot + 1) % count;
        // Overlap-save needs the partition before the latest one as well. Early on the start wraps
        // below 0, but the mask in inputFrom() still finds the right place, as the ring's size is
        // a power of two.
        transform.forward(inputFrom(channel, time - 2 * layout.tail, 2 * layout.tail),
                          channel.tailInputs.data() + channel.tailSlot * size, scratch);
        channel.tailsHeard = std::min(channel.tailsHeard + 1, count);
        std::ranges::fill(channel.tailSum, 0.0f);
    }

    // Rounding down shares out the partitions: of 3, phases 2, 5 and 7 take one each. The limit
    // leaves out those whose input slot has not been filled since the reset.
    const size_t end = std::min((channel.tailPhase + 1) * count / frames, channel.tailsHeard);
    for (size_t i = channel.tailPhase * count / frames; i < end; ++i)
        multiplyAdd(channel.tailInputs.data() + (channel.tailSlot + count - i) % count * size,
                    response.tail[index].data() + i * size, channel.tailSum.data(), transform.paddedBins);

    // The second channel begins in phase 4, so it gets here once with a tailSum that may be left
    // from before the reset.
    if (channel.tailPhase == frames - 1 && channel.tailsHeard > 0)
    {
        const auto result = transform.inverse(channel.tailSum.data(), scratch);
        // Each result fills the whole ring, and they come one ring length apart, so each lands on
        // places that convolveHead() has set back to 0.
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
    float* present = channel.headInputs.data() + headSlot * transform.spectrumSize();
    // With a frame of 64, framePosition at 16 and 8 new samples, 88 samples go in, and the output
    // is read from the frame's sample 16 on.
    transform.forward(
        inputFrom(channel, time - framePosition - layout.frame, layout.frame + framePosition + numSamples),
        present, scratch);

    // Copied, since the next piece of this frame needs headSum unchanged.
    std::ranges::copy(channel.headSum, spectrumScratch.begin());
    multiplyAdd(present, response.head[index].data(), spectrumScratch.data(), transform.paddedBins);
    const auto result = transform.inverse(spectrumScratch.data(), scratch).subspan(framePosition);

    const size_t mask = channel.tailOutput.size() - 1;
    for (size_t i = 0; i < numSamples; ++i)
    {
        float& tail = channel.tailOutput[(time + i) & mask];
        samples[i] = result[i] + tail;
        tail = 0.0f;
    }
}

// Both channels share the buffer behind this span, so it holds only until the next call. It has
// room for two tail partitions.
std::span<const float> PartitionedConvolution::inputFrom(const Channel& channel, size_t from, size_t count)
{
    const size_t mask = channel.input.size() - 1;
    for (size_t i = 0; i < count; ++i)
        inputScratch[i] = channel.input[(from + i) & mask];
    return std::span(inputScratch).first(count);
}

} // namespace velvane
