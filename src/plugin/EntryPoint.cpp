/*
 * Gives JUCE's plug-in wrapper a new processor, which the wrapper then owns.
 */
#include "core/ElectricPianoAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new velvane::ElectricPianoAudioProcessor();
}
