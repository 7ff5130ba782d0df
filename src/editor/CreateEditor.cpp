/*
 * Gives the processor JUCE's generic editor, built from its parameter list.
 */
#include "core/ElectricPianoAudioProcessor.h"

namespace velvane
{

juce::AudioProcessorEditor* ElectricPianoAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor(*this);
}

} // namespace velvane
