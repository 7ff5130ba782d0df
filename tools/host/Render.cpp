/*
 * Renders a song offline by calling process() in a plain loop over one long buffer, and writes
 * files through writeFile(), which reports whether every byte got there.
 */
#include "host/Render.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace velvane
{

juce::AudioBuffer<float> renderSong(HostedPlugin& plugin, const Song& song, double sampleRate, int blockSize)
{
    juce::AudioBuffer<float> audio(2, juce::roundToInt(song.lengthSeconds() * sampleRate));
    audio.clear();

    // Set before start(), so that the plug-in already knows it when it prepares.
    plugin.instance().setNonRealtime(true);
    plugin.start(song, sampleRate, blockSize);

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // Refers to the memory of the whole buffer, so the plug-in writes straight into the
        // result. The last block may be shorter: of 1000 samples in blocks of 256, it has 232.
        juce::AudioBuffer<float> block(audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                       std::min(blockSize, audio.getNumSamples() - start));
        juce::MidiBuffer midi;
        plugin.process(block, midi);
    }

    plugin.instance().releaseResources();
    return audio;
}

bool writeWav(const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::AudioFormatWriter> writer(
        juce::WavAudioFormat().createWriterFor(new juce::MemoryOutputStream(bytes, false), sampleRate,
                                               static_cast<unsigned>(audio.getNumChannels()), 32, {}, 0));
    writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples());
    // Destroying the writer completes the header and the memory block, so it must happen before
    // the bytes are used.
    writer.reset();

    return writeFile(file, bytes);
}

bool writeFile(const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::FileOutputStream stream(file);
    // JUCE opens an existing file at its end; without these steps the old content would stay in
    // front.
    if (!stream.openedOk() || !stream.setPosition(0) || stream.truncate().failed())
        return false;

    stream.write(bytes.getData(), bytes.getSize());
    stream.flush();
    return stream.getStatus().wasOk();
}

} // namespace velvane
