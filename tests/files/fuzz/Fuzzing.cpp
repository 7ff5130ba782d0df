/*
 * Supplies the steps that several fuzzers have in common: reading bytes, listing an archive's
 * names, using scanned pianos and playing a short chord. Results are mostly thrown away, since the
 * reading and decoding themselves are what is being exercised.
 */
#include "Fuzzing.h"

#include "files/ArchiveFormat.h"

#include <atomic>

namespace velvane::fuzz
{
namespace
{

constexpr double sampleRate = 48000.0;
constexpr int blockLength = 64;

} // namespace

void touch(ByteView bytes)
{
    std::byte sum{};
    for (const auto byte : bytes)
        sum ^= byte;

    // Keeps the compiler from leaving the reads out.
    static std::atomic<std::byte> sink;
    sink.store(sum, std::memory_order_relaxed);
}

std::vector<std::string> namesInArchive(ByteView file, size_t mostNames)
{
    WordReader reader(file);
    ArchiveHead head;
    if (!reader.readOver(head))
        return {};

    std::vector<std::string> names;
    ArchiveName name;
    // The count comes from the file and may be far too high, so the loop also ends at mostNames or
    // when the bytes run out. A name that fills its field without a null is taken whole, because
    // find then returns the end.
    while (names.size() < std::min<size_t>(head.count, mostNames) && reader.readOver(name))
        names.emplace_back(name.data(), std::ranges::find(name, '\0'));
    return names;
}

void usePianos(const PianoLibrary& library)
{
    for (const auto& entry : library.getEntries())
    {
        for (const auto* image : {&entry.imageLayer1, &entry.imageLayer2, &entry.imageLayer3,
                                  &entry.imageTitle, &entry.imageMenu, &entry.imageMenuSelected})
            image->get();
        for (const auto& skin : entry.skins)
        {
            skin.front.get();
            skin.back.get();
        }

        PianoModel model;
        model.load(entry.modelBlob.getData(), static_cast<int>(entry.modelBlob.getSize()));
        model.playable();
    }

    // Where no message loop runs, nothing else empties the cache.
    juce::ImageCache::releaseUnusedImages();
}

PlayingInstrument::PlayingInstrument() : buffer(ElectricPianoAudioProcessor::numOutputChannels, blockLength)
{
    processor.prepareToPlay(sampleRate, blockLength);
    // The key doubles as the velocity, which works as all three lie between 1 and 127; a note-on
    // with velocity 0 would mean a release. The notes end at sample 32 of 64.
    for (const int key : {21, 64, 108})
    {
        chord.addEvent(juce::MidiMessage::noteOn(1, key, static_cast<juce::uint8>(key)), 0);
        chord.addEvent(juce::MidiMessage::noteOff(1, key), blockLength / 2);
    }
}

void PlayingInstrument::playChord()
{
    // processBlock may change the events it is given, so it gets a copy and the chord stays whole
    // for the next call.
    juce::MidiBuffer events(chord);
    processor.processBlock(buffer, events);
}

} // namespace velvane::fuzz
