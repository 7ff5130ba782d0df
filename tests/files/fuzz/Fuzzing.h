#pragma once

// What the fuzzers share. Each is a libFuzzer program for one reader of files that other people hand the
// plug-in: it gives the reader the bytes as the plug-in would meet them, and then uses what comes back as
// the plug-in would. A crash, a sanitizer's report, a leak, a hang or a huge allocation is a finding.

#include "core/ElectricPianoAudioProcessor.h"
#include "support/DataFolder.h"

#include <string>
#include <vector>

namespace velvane::fuzz
{

inline ByteView bytesOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const std::byte*>(data), size};
}

/** Reads every byte, so that the sanitizer notices bytes that are not there. */
void touch(ByteView bytes);

/** The names in an archive's table, as far as the bytes reach, and at most so many. The reader does not
    tell them, so a fuzzer that wants to ask for every entry reads them itself. */
std::vector<std::string> namesInArchive(ByteView file, size_t mostNames);

/** Decodes every picture and loads the model, as choosing the piano with the window open does. */
void usePianos(const PianoLibrary& library);

/** An instrument on a data folder of its own with the pianos and key noises that ship, prepared to play. */
class PlayingInstrument
{
public:
    PlayingInstrument();

    /** A chord across the keys, struck and let go in one short block. */
    void playChord();

    const test::FactoryDataFolder data;
    ElectricPianoAudioProcessor processor;

private:
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer chord;
};

} // namespace velvane::fuzz
