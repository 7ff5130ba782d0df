/*
 * Both players drive HostedPlugin::process() from a thread other than the message thread.
 * LivePlayer does so in the audio device's callback, adding what the keyboards sent, and
 * SilentPlayer in a timed loop that discards the sound.
 */
#include "host/LivePlayer.h"

namespace velvane
{
namespace
{

// These three belong together: 480 samples at 48000 Hz last 10 ms.
constexpr double silentSampleRate = 48000.0;
constexpr int silentBlockSize = 480;
constexpr int silentBlockMs = 10;

} // namespace

LivePlayer::LivePlayer(HostedPlugin& hosted, Song songToPlay) : plugin(hosted), song(std::move(songToPlay))
{
    devices.initialiseWithDefaultDevices(0, 2);
    if (!hasDevice())
        return;

    // With a device open, this calls audioDeviceAboutToStart() at once. The collector thus has its
    // sample rate before the first keyboard message can reach it.
    devices.addAudioCallback(this);
    for (const auto& input : juce::MidiInput::getAvailableDevices())
        devices.setMidiInputDeviceEnabled(input.identifier, true);
    devices.addMidiInputDeviceCallback({}, &keyboards);
}

LivePlayer::~LivePlayer()
{
    devices.removeMidiInputDeviceCallback({}, &keyboards);
    // This also brings audioDeviceStopped(), which releases the plug-in's resources.
    devices.removeAudioCallback(this);
}

void LivePlayer::audioDeviceAboutToStart(juce::AudioIODevice* device)
{
    keyboards.reset(device->getCurrentSampleRate());
    stereo.setSize(2, device->getCurrentBufferSizeSamples());
    plugin.start(song, device->getCurrentSampleRate(), device->getCurrentBufferSizeSamples());
}

void LivePlayer::audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs,
                                                  int numOutputs, int numSamples,
                                                  const juce::AudioIODeviceCallbackContext&)
{
    stereo.setSize(2, numSamples, false, false, true);
    midi.clear();
    keyboards.removeNextBlockOfMessages(midi, numSamples);
    plugin.process(stereo, midi);

    // A mono device gets the left channel only, and one with four outputs gets left, right, left,
    // right.
    for (int channel = 0; channel < numOutputs; ++channel)
        std::copy_n(stereo.getReadPointer(channel % 2), numSamples, outputs[channel]);
}

SilentPlayer::SilentPlayer(HostedPlugin& hosted, const Song& song)
    : juce::Thread("Silent player"), plugin(hosted)
{
    plugin.start(song, silentSampleRate, silentBlockSize);
    startThread();
}

SilentPlayer::~SilentPlayer()
{
    // Waits without a time limit, so that no process() is running when the resources are released.
    stopThread(-1);
    plugin.instance().releaseResources();
}

void SilentPlayer::run()
{
    juce::AudioBuffer<float> block(2, silentBlockSize);
    while (!threadShouldExit())
    {
        juce::MidiBuffer midi;
        plugin.process(block, midi);
        wait(silentBlockMs);
    }
}

} // namespace velvane
