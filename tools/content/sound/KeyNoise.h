#pragma once

// Synthesises what a key's mechanism sounds like: the sum of a few damped modes and bursts of filtered
// noise, one for each section of a recipe. content/keys/note-on.txt explains the lines.

#include "content/Recipe.h"

namespace velvane
{

class KeyNoise
{
public:
    static constexpr int sampleRate = 48000;

    explicit KeyNoise(const std::vector<RecipeSection>& recipe);

    /** `force` runs from 0, the softest touch, to 1. One key's noises differ in nothing but the levels of
        their parts, so that a crescendo passes smoothly from layer to layer. */
    std::vector<float> render(int key, double force) const;

    const int keysPerZone, numLayers;

private:
    struct Part
    {
        explicit Part(const RecipeSection& section);

        /** At a level of 0 dB, and without its envelope. */
        std::vector<double> source(int key, size_t length, juce::Random& random) const;

        std::vector<double> frequenciesHz; // of a mode, or the two edges of a band of noise
        double keyTracking, rattle;
        double attackMs, decayMs, decayTracking;
        std::vector<double> levelsDb; // softest, hardest
    };

    const double seconds;
    const int seed;
    std::vector<Part> parts;
};

} // namespace velvane
