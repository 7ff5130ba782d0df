#pragma once

// Two ways to keep a plug-in playing a song in real time, each for as long as the object lives.

#include "host/HostedPlugin.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace velvane
{

/** Through the default audio device, together with every MIDI input. */
class LivePlayer final : private juce::AudioIODeviceCallback
{
public:
    LivePlayer(HostedPlugin& plugin, Song song);
    ~LivePlayer() override;

    bool hasDevice() const { return devices.getCurrentAudioDevice() != nullptr; }

private:
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override;
    void audioDeviceStopped() override { plugin.instance().releaseResources(); }
    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs, int numOutputs,
                                          int numSamples, const juce::AudioIODeviceCallbackContext&) override;

    HostedPlugin& plugin;
    Song song;
    juce::AudioBuffer<float> stereo;
    juce::MidiBuffer midi;
    juce::MidiMessageCollector keyboards;
    juce::AudioDeviceManager devices;
};

/** On a thread of its own and into nothing, for a machine without an audio device. */
class SilentPlayer final : private juce::Thread
{
public:
    SilentPlayer(HostedPlugin& plugin, const Song& song);
    ~SilentPlayer() override;

private:
    void run() override;

    HostedPlugin& plugin;
};

} // namespace velvane
