/*
 * Writes a stereo response as an integer WAV file of a size fixed in advance. numFrames() finds
 * how many whole frames fit, and writeHeader() fills what is left over with a JUNK chunk ahead of
 * the data. Each channel must hold at least numFrames() samples, since the writing loop indexes
 * them without a check.
 */
#include "content/spaces/ImpulseResponse.h"

#include <numbers>

namespace velvane
{
namespace
{

constexpr int numChannels = 2;
// 12 for RIFF, its size and WAVE, 24 for the format chunk, and 8 each for the heads of JUNK and
// data.
constexpr int headerBytes = 52;      // of the file, and of its format, padding and data chunks
constexpr int leastPaddingBytes = 2; // JUCE stops reading at an empty chunk
constexpr double peakLevel = 0.9;
constexpr double fadedShare = 0.25;

double fadeAt(size_t frame, size_t numFrames)
{
    // 0 on the last frame; the fade covers the last quarter and leaves earlier frames untouched.
    const double left = static_cast<double>(numFrames - 1 - frame) / static_cast<double>(numFrames);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(left / fadedShare, 1.0));
}

void writeHeader(juce::OutputStream& stream, const WavLayout& layout)
{
    const int frameBytes = numChannels * layout.bytesPerSample;
    const int dataBytes = static_cast<int>(layout.numFrames()) * frameBytes;
    // A file of 1000 bytes with 2-byte samples holds 236 frames, or 944 bytes, which leaves 4 for
    // padding.
    const int paddingBytes = layout.fileBytes - headerBytes - dataBytes;
    constexpr int formatBytes = 16;
    constexpr short integerSamples = 1;

    stream << "RIFF";
    // RIFF counts from behind its own first 8 bytes.
    stream.writeInt(layout.fileBytes - 8);
    stream << "WAVEfmt ";
    stream.writeInt(formatBytes);
    stream.writeShort(integerSamples);
    stream.writeShort(numChannels);
    stream.writeInt(layout.sampleRate);
    stream.writeInt(layout.sampleRate * frameBytes);
    stream.writeShort(static_cast<short>(frameBytes));
    stream.writeShort(static_cast<short>(8 * layout.bytesPerSample));
    stream << "JUNK";
    stream.writeInt(paddingBytes);
    stream.writeRepeatedByte(0, static_cast<size_t>(paddingBytes));
    stream << "data";
    stream.writeInt(dataBytes);
}

} // namespace

size_t WavLayout::numFrames() const
{
    return static_cast<size_t>((fileBytes - headerBytes - leastPaddingBytes) /
                               (numChannels * bytesPerSample));
}

juce::MemoryBlock writeImpulseResponse(const StereoResponse& response, const WavLayout& layout)
{
    float peak = 0.0f;
    for (const auto& channel : response)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    // One scale for both channels keeps their balance. With 2 bytes a peak sample comes to 0.9 *
    // 32768, about 29491, before the fade.
    const double scale = std::ldexp(peakLevel / peak, 8 * layout.bytesPerSample - 1);

    juce::MemoryOutputStream stream;
    writeHeader(stream, layout);
    for (size_t frame = 0; frame < layout.numFrames(); ++frame)
    {
        for (const auto& channel : response)
        {
            const int sample = juce::roundToInt(channel[frame] * scale * fadeAt(frame, layout.numFrames()));
            // WAV wants the lowest byte first.
            for (int byte = 0; byte < layout.bytesPerSample; ++byte)
                stream.writeByte(static_cast<char>(sample >> (8 * byte)));
        }
    }
    return stream.getMemoryBlock();
}

} // namespace velvane
