#pragma once

// The blocks of bytes that are compiled into the plug-in. A block's name is that of the file it was made
// from, with "_" in place of the dot.

#include <array>
#include <cstddef>
#include <span>

namespace velvane
{

/** The bytes live as long as the program. An unknown or null name gives null and size 0. */
const void* findEmbeddedResource(const char* name, int* sizeOut);

using ResourceBytes = std::span<const std::byte>;

/** The same, as a span. */
ResourceBytes findEmbeddedResource(const char* name);

// A position in these lists is the index that projects and presets store, so none may move.

inline constexpr std::array reverbPresetResources{"normal_drp", "warm_drp",  "cold_drp",
                                                  "bright_drp", "boomy_drp", "dark_drp"};

// clang-format off
inline constexpr std::array cabinetResources{
    "Small_Mono_wav",       "Small_Stereo_wav",       // Small
    "Mesa_Medium_Mono_wav", "Mesa_Medium_Stereo_wav", // Medium
    "Mesa_Mono_wav",        "Mesa_Stereo_wav",        // Large
    "VeryLarge_Mono_wav",   "VeryLarge_Stereo_wav",   // HIFI
    "Toy_Mono_wav",         "Toy_Stereo_wav"};        // Toy
// clang-format on

inline constexpr std::array roomResources{"studio_wav",      "booth_wav",       "small_booth_wav",
                                          "bright_room_wav", "home_office_wav", "large_room_wav"};

// What the window and the presets' recipes call them. A cabinet size has a mono and a stereo entry.
inline constexpr std::array reverbCharacterNames{"Normal", "Warm", "Cold", "Bright", "Boomy", "Dark"};
inline constexpr std::array cabinetSizeNames{"Small", "Medium", "Large", "HIFI", "Toy"};
inline constexpr std::array roomTypeNames{"Studio",      "Booth",       "Small Booth",
                                          "Bright Room", "Home Office", "Large Room"};

} // namespace velvane
