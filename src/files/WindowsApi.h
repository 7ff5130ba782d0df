#pragma once

// The system's own calls on Windows, without the macros min and max, which would take the names from C++,
// and without the parts of the system that the files here never call.

#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
