/*
 * Builds the four-lane renderer and hands it out as a VoiceRenderer.
 */
#include "voice/VoiceLanes.h"

namespace velvane
{

VoiceRenderer::~VoiceRenderer() = default;

std::unique_ptr<VoiceRenderer> makeFourLanes()
{
    return std::make_unique<VoiceLanes<Float4>::Renderer>();
}

} // namespace velvane
