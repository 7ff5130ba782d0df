/*
 * Instantiates VoiceLanes over Float8 and hands it out behind VoiceRenderer's interface.
 */
#include "dsp/Float8.h"
#include "voice/VoiceLanes.h"

namespace velvane
{

std::unique_ptr<VoiceRenderer> makeEightLanes()
{
    return std::make_unique<VoiceLanes<Float8>::Renderer>();
}

} // namespace velvane
