/*
 * Hosts one plug-in: load() finds and creates it, and the instance then belongs to the
 * HostedPlugin. getState() and setState() take the format's wrapping off and put it back on. For
 * playback, start() turns the song into sample-timed events and rewinds, so it comes before the
 * first process(). Each process() hands over the events of its block and moves the position that
 * the plug-in reads through getPosition().
 */
#include "host/HostedPlugin.h"

namespace velvane
{
namespace
{

constexpr const char* vst3ComponentTag = "IComponent";

/** On Windows, JUCE loads the library inside a VST3 bundle and not the bundle itself. */
juce::File loadableFile(const juce::File& file)
{
    // The library bears the bundle's full name, as in Synth.vst3/Contents/x86_64-win/Synth.vst3.
    // For a plain file no such child exists, and the file itself is returned.
    const auto library = file.getChildFile("Contents/x86_64-win").getChildFile(file.getFileName());
    return library.existsAsFile() ? library : file;
}

/** JUCE's VST3 wrapper follows the state with 8 zero bytes, data of its own, that data's size and a tag. */
void dropWrapperData(juce::MemoryBlock& state)
{
    // The trailer is measured from its end. Of 200 bytes with 20 of private data, the size stands
    // at 200 - 15 - 8 = 177, and 177 - 20 - 8 = 149 bytes remain.
    const size_t sizeAt = state.getSize() - std::strlen("JUCEPrivateData") - sizeof(juce::int64);
    state.setSize(sizeAt - juce::ByteOrder::littleEndianInt64(state.begin() + sizeAt) - sizeof(juce::int64));
}

} // namespace

std::unique_ptr<HostedPlugin> HostedPlugin::load(const juce::File& file)
{
    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    juce::OwnedArray<juce::PluginDescription> found;
    for (auto* format : formats.getFormats())
        format->findAllTypesForFile(found, loadableFile(file).getFullPathName());
    if (found.isEmpty())
        return nullptr;

    juce::String error;
    // The rate and block size only serve to create the instance; start() sets the real ones.
    auto instance = formats.createPluginInstance(*found.getFirst(), 44100.0, 512, error);
    return std::unique_ptr<HostedPlugin>(instance ? new HostedPlugin(std::move(instance)) : nullptr);
}

HostedPlugin::HostedPlugin(std::unique_ptr<juce::AudioPluginInstance> loaded) : plugin(std::move(loaded))
{
    plugin->setPlayHead(this);
}

bool HostedPlugin::isVst3() const
{
    return plugin->getPluginDescription().pluginFormatName == juce::VST3PluginFormat::getFormatName();
}

juce::MemoryBlock HostedPlugin::getState()
{
    juce::MemoryBlock state;
    if (!isVst3())
    {
        // False asks for the chunk of the whole bank, not of one program. setState() must pass the
        // same.
        juce::VSTPluginFormat::getChunkData(plugin.get(), state, false);
        return state;
    }

    juce::MemoryBlock wrapped;
    plugin->getStateInformation(wrapped);
    const auto xml =
        juce::AudioProcessor::getXmlFromBinary(wrapped.getData(), static_cast<int>(wrapped.getSize()));
    if (xml != nullptr && state.fromBase64Encoding(xml->getChildElementAllSubText(vst3ComponentTag, {})))
        dropWrapperData(state);
    return state;
}

void HostedPlugin::setState(const juce::MemoryBlock& state)
{
    if (!isVst3())
    {
        juce::VSTPluginFormat::setChunkData(plugin.get(), state.getData(), static_cast<int>(state.getSize()),
                                            false);
        return;
    }

    juce::XmlElement xml("VST3PluginState");
    xml.createNewChildElement(vst3ComponentTag)->addTextElement(state.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary(xml, wrapped);
    plugin->setStateInformation(wrapped.getData(), static_cast<int>(wrapped.getSize()));
}

void HostedPlugin::start(const Song& song, double sampleRate, int maxBlockSize)
{
    songEvents = song.toSamples(sampleRate);
    bpm = song.bpm;
    position = 0;

    plugin->setRateAndBufferSizeDetails(sampleRate, maxBlockSize);
    plugin->prepareToPlay(sampleRate, maxBlockSize);
}

void HostedPlugin::process(juce::AudioBuffer<float>& block, juce::MidiBuffer& midi)
{
    // Past the last event the position is no longer cast, so it may outgrow an int. At position
    // 512, an event at sample 600 lands at 88 in the block.
    if (position <= songEvents.getLastEventTime())
        midi.addEvents(songEvents, static_cast<int>(position), block.getNumSamples(),
                       -static_cast<int>(position));

    plugin->processBlock(block, midi);
    // Moved only after processBlock(), so that getPosition() gives the block's first sample during
    // the call.
    position += block.getNumSamples();
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostedPlugin::getPosition() const
{
    PositionInfo info;
    info.setBpm(bpm);
    info.setTimeInSamples(position);
    info.setIsPlaying(true);
    return info;
}

} // namespace velvane
