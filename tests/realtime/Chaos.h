#pragma once

// Everything that a player and a host can do to the instrument, at random but from a seed.

#include "core/ElectricPianoAudioProcessor.h"
#include "resources/EmbeddedResources.h"

#include <numeric>

namespace velvane::test
{

class Chaos
{
public:
    Chaos(ElectricPianoAudioProcessor& target, int seed) : random(seed), processor(target) {}

    /** Notes anywhere on the keyboard and on four channels, pedals, and messages of no use to a piano. */
    juce::MidiBuffer midi(int numEvents, int blockLength)
    {
        juce::MidiBuffer buffer;
        for (int i = 0; i < numEvents; ++i)
            buffer.addEvent(message(), random.nextInt({-2, blockLength + 2}));
        return buffer;
    }

    /** Every key of a piano's keyboard at once, in a random order, then the sustain and the sostenuto pedal
        each pressed or lifted at random. There are more keys than voices, so they steal even from a silent
        instrument, and struck again, from every note that still sounds. */
    juce::MidiBuffer keyboard(int channel, bool keysDown)
    {
        std::array<int, 88> keys{};
        std::iota(keys.begin(), keys.end(), 21);
        for (size_t i = keys.size() - 1; i > 0; --i)
            std::swap(keys[i], keys[static_cast<size_t>(random.nextInt(static_cast<int>(i) + 1))]);

        juce::MidiBuffer buffer;
        for (const int key : keys)
            buffer.addEvent(keysDown ? juce::MidiMessage::noteOn(
                                           channel, key, static_cast<juce::uint8>(1 + random.nextInt(127)))
                                     : juce::MidiMessage::noteOff(channel, key),
                            0);
        for (const int pedal : {sustainPedal, sostenutoPedal})
            buffer.addEvent(juce::MidiMessage::controllerEvent(channel, pedal, random.nextBool() ? 127 : 0),
                            0);
        return buffer;
    }

    /** Lets go of every key and pedal that midi() may have left down. */
    static juce::MidiBuffer letGo()
    {
        juce::MidiBuffer buffer;
        for (int channel = 1; channel <= numChannels; ++channel)
        {
            for (int key = 0; key < numMidiNotes; ++key)
                buffer.addEvent(juce::MidiMessage::noteOff(channel, key), 0);
            for (const int pedal : pedals)
                buffer.addEvent(juce::MidiMessage::controllerEvent(channel, pedal, 0), 0);
        }
        return buffer;
    }

    /** Half of the moves go to an end of the range. */
    void automate(int numMoves)
    {
        for (int i = 0; i < numMoves; ++i)
            processor.getParameters()[random.nextInt(numParameters)]->setValue(
                random.nextBool() ? random.nextFloat() : static_cast<float>(random.nextBool()));
    }

    /** One of the choices that are no parameters, made as the window makes it. */
    void choose()
    {
        switch (random.nextInt(6))
        {
        case 0:
            return processor.selectPiano(pick(processor.pianoLibrary.getEntries()).id);
        case 1:
            return processor.reverb.selectPreset(indexIn(reverbPresetResources));
        case 2:
            return processor.cabinetStage.select(indexIn(cabinetResources));
        case 3:
            return processor.roomStage.select(indexIn(roomResources));
        case 4:
            return moveSettings();
        default:
            return loadFactoryPreset();
        }
    }

    /** The channels that midi() plays on, from 1. */
    static constexpr int numChannels = 4;

    juce::Random random;

private:
    static constexpr int sustainPedal = 64, sostenutoPedal = 66, softPedal = 67;
    static constexpr std::array pedals{sustainPedal, sostenutoPedal, softPedal};

    int indexIn(const auto& items) { return random.nextInt(static_cast<int>(items.size())); }

    template <typename Items>
    const typename Items::value_type& pick(const Items& items)
    {
        return items[static_cast<size_t>(indexIn(items))];
    }

    juce::MidiMessage message()
    {
        const int channel = 1 + random.nextInt(numChannels), key = random.nextInt(128),
                  value = random.nextInt(128);
        const std::array<juce::uint8, 40> sysex{};

        switch (random.nextInt(12))
        {
        case 0:
            return juce::MidiMessage::controllerEvent(channel, pick(pedals), value);
        case 1:
            return juce::MidiMessage::controllerEvent(channel, key, value);
        case 2:
            return juce::MidiMessage::pitchWheel(channel, key * value);
        case 3:
            return juce::MidiMessage::createSysExMessage(sysex.data(), static_cast<int>(sysex.size()));
        case 4:
        case 5:
        case 6:
            return juce::MidiMessage::noteOff(channel, lastKey);
        default:
            return juce::MidiMessage::noteOn(channel, lastKey = key, static_cast<juce::uint8>(value));
        }
    }

    void moveSettings()
    {
        const auto within = [this](SettingRange range)
        { return juce::jmap(random.nextFloat(), range.minValue, range.maxValue); };
        processor.settings.velocityCurve = within(velocityCurveRange);
        processor.settings.keymapWeight = within(keymapWeightRange);
        processor.settings.masterTuning = within(masterTuningRange);
    }

    void loadFactoryPreset()
    {
        auto banks = processor.presetLibrary.getBanks();
        std::erase_if(banks, [](const PresetBank& bank) { return bank.writable; });

        const auto& preset = pick(pick(banks).presets);
        const auto state = processor.presetLibrary.loadPresetData(preset.bankIndex, preset.presetIndex);
        processor.restoreState(state->getData(), static_cast<int>(state->getSize()), true);
        processor.presetLibrary.select(preset.bankIndex, preset.presetIndex);
    }

    ElectricPianoAudioProcessor& processor;
    int lastKey = 60;
};

inline int countBusyVoices(const ElectricPianoAudioProcessor& processor)
{
    return static_cast<int>(
        std::ranges::count_if(processor.getSynth().getPianoVoices(), &EPVoice::isVoiceActive));
}

} // namespace velvane::test
