#pragma once

// Mixes between a stereo pair and a speaker layout. A layout's code is its channel count less one:
// 0 mono, 1 stereo, 3 quadraphonic, 4 five channels, 5 for 5.1 and 7 for 7.1. Any other code leaves
// `out` untouched and gives false. Mono is written to two frames.

#include "dsp/Float4.h"

namespace velvane
{

bool mixStereoToLayout(const Float4* in, Float4* out, int code);
bool mixLayoutToStereo(const Float4* in, Float4* out, int code);

} // namespace velvane
