#pragma once

// Convolves two channels with a long impulse response, with no latency and at much the same cost in every
// block.
//
// The response is cut into partitions, and each is convolved by multiplying spectra (uniformly partitioned
// overlap-save). The head of the response is cut into partitions of one frame, so that a frame's input is
// heard within that frame. The tail is cut into partitions of eight frames, which cost far less per
// sample; the result of one is due only eight frames after its input is complete, so its products are
// spread over those frames, an eighth in each.
//
// Prepare once per rate and block size, then make each response with `partition`; both allocate. After
// that, `process` plays any of those responses. Call `reset` on changing from one to another.

#include "dsp/Float4.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <complex>
#include <optional>
#include <span>
#include <vector>

namespace velvane
{

class PartitionedConvolution
{
public:
    static constexpr size_t numChannels = 2;

    /** Where the partitions begin and how long they are, in samples. */
    struct Layout
    {
        explicit Layout(size_t frameLength);

        /** As long as the host's block, so that the head is transformed once a frame: it is transformed again
            for every part of a frame that comes in. At least 32, since below that the transforms cost more
            than the products; at most 256, since hosts often announce far longer blocks than they send. */
        static size_t frameLengthFor(int maxBlockSize);

        size_t headCount(size_t responseLength) const;
        size_t tailCount(size_t responseLength) const;

        /** A partition of the head is one frame long. */
        size_t frame;

        /** Eight frames: with the head's fifteen partitions, head and tail then cost about the same for a
            room of a quarter of a second. Longer ones would cost less per sample for the longest rooms, but
            their transforms would make one block in many noticeably dearer than the rest. */
        size_t tail;

        /** The earliest that the tail can begin: a partition of input is complete at the end of a frame, its
            products take the next eight frames, and the first sample of its result is due in the last. */
        size_t tailStart;

        size_t framesPerTail() const { return tail / frame; }
    };

    /** One response, cut into partitions and transformed: what `process` multiplies by. */
    class Response
    {
    public:
        /** In samples. */
        size_t length() const { return numSamples; }

    private:
        friend class PartitionedConvolution;

        size_t numSamples = 0, headCount = 0, tailCount = 0;

        // For each channel, the spectra of its partitions one after the other.
        std::array<std::vector<float>, numChannels> head, tail;
    };

    void prepare(int maxBlockSize, size_t longestResponse);

    /** A response of at most the longest length prepared for, from the first two channels of `samples`, or
        from its one channel for both. */
    Response partition(const juce::AudioBuffer<float>& samples) const;

    /** Forgets what has been heard, before another response is played. */
    void reset();

    /** In place, on blocks of any length. */
    void process(const Response& response, std::array<float*, numChannels> channels, size_t numSamples);

private:
    using Complex = std::complex<float>;

    /** Room for one transform of the longest partition. */
    struct Scratch
    {
        explicit Scratch(size_t length = 0) : in(length), out(length + 1) {}

        std::vector<Complex> in, out;
    };

    /** A transform of twice a partition's length, between samples and the `length + 1` bins of a spectrum:
        their real parts, and as many zeros after them as make the count a multiple of four, then their
        imaginary parts in the same way. */
    struct Transform
    {
        explicit Transform(size_t partitionLength);

        size_t spectrumSize() const { return 2 * paddedBins; }

        /** Of `samples`, followed by 0 up to twice the length. */
        void forward(std::span<const float> samples, float* spectrum, Scratch& scratch) const;

        /** The second half of what comes out: the part that overlap-save keeps. */
        std::span<const float> inverse(const float* spectrum, Scratch& scratch) const;

        size_t length, paddedBins;

        // JUCE's transforms of real signals allocate in FFTW; its complex ones do not. A real signal's
        // spectrum is made from the complex transform of half its length, with its even samples as the
        // real parts and its odd samples as the imaginary parts, and these turns: e^(-i pi k / length).
        juce::dsp::FFT fft;
        std::vector<float> turnsRe, turnsIm;
    };

    struct Channel
    {
        std::vector<float> input;      // the latest samples, a ring of two tail partitions
        std::vector<float> tailOutput; // the tail's results that are due, a ring of one tail partition
        std::vector<float> headInputs; // the spectra of the latest frames, a ring of the head's length
        std::vector<float> tailInputs; // those of the latest tail partitions, a ring of the tail's length
        std::vector<float> headSum;    // of the products with all but the present frame
        std::vector<float> tailSum;    // of the products for the tail partition now being worked on
        size_t tailPhase = 0;          // frames into that work
        size_t tailSlot = 0;           // of the latest tail partition of input
        size_t tailsHeard = 0;         // tail partitions transformed since the last reset
    };

    void startFrame(const Response& response, Channel& channel, size_t index);
    void workOnTail(const Response& response, Channel& channel, size_t index);
    void convolveHead(const Response& response, Channel& channel, size_t index, float* samples,
                      size_t numSamples);

    /** `count` samples of a channel's input, oldest first, beginning at `from`. */
    std::span<const float> inputFrom(const Channel& channel, size_t from, size_t count);

    Layout layout{Layout::frameLengthFor(0)};
    std::optional<Transform> headTransform, tailTransform;
    std::array<Channel, numChannels> channels;
    Scratch scratch;
    std::vector<float> inputScratch, spectrumScratch;

    size_t time = 0;          // samples heard since the last reset
    size_t framePosition = 0; // of the next sample within its frame
    size_t headSlot = 0;      // of the present frame in the ring of the head's inputs
};

} // namespace velvane
