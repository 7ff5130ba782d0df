#include "dsp/Float8.h"
#include "voice/VoiceLanes.h"

namespace velvane
{

void renderVoicesByEight(std::span<VoiceSound* const> voices, std::span<float> output, size_t startSample,
                         float toneLevel)
{
    VoiceLanes<Float8>::render(voices, output, startSample, toneLevel);
}

} // namespace velvane
