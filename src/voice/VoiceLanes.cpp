#include "voice/VoiceLanes.h"

namespace velvane
{

void renderVoicesByFour(std::span<VoiceSound* const> voices, std::span<float> output, size_t startSample,
                        float toneLevel)
{
    VoiceLanes<Float4>::render(voices, output, startSample, toneLevel);
}

} // namespace velvane
