// Makes the drive's packed transfer curves from content/drive/curves.txt.

#include "content/Recipe.h"
#include "effects/drive/DriveCurveFormat.h"

#include <cmath>

namespace velvane
{
namespace
{

using namespace driveCurveFormat;

constexpr int bestCompression = 9;

/** Rises from 0 to 1 in that many steps, by adding up its slope. */
std::vector<double> makeBend(size_t numSteps, double softness)
{
    std::vector<double> bend{0.0};
    for (size_t i = 0; i < numSteps; ++i)
    {
        // Takes the slope in the middle of each step. It falls to 0 towards t = 1, so the bend
        // levels off as it nears its end; a softness of 0 gives a straight line.
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(numSteps);
        bend.push_back(bend.back() + std::pow(1.0 - t * t, softness));
    }

    // Dividing by the last sum makes the bend end at exactly 1.
    const double end = bend.back();
    for (double& value : bend)
        value /= end;
    return bend;
}

std::vector<float> makeCurveData(const RecipeSection& recipe)
{
    const auto top = recipe.numbers("top", numDriveBands);
    const auto reach = recipe.numbers("reach", numDriveBands);
    const auto softness = recipe.numbers("softness", numDriveBands);
    const auto trimDb = recipe.numbers("trim", numDriveBands);
    recipe.requireAllRead();

    std::vector<float> data(numEntries * numLanes);
    for (size_t band = 0; band < numDriveBands; ++band)
    {
        // A reach of 0 would leave makeBend() without steps, and it would divide 0 by 0.
        if (reach[band] < 0.01 || reach[band] > 1.0)
            recipe.fail("every reach must lie between 0.01 and 1");

        const auto topEntry = static_cast<size_t>(reach[band] * fullScaleEntry);
        const auto bend = makeBend(topEntry, softness[band]);
        // The bend has topEntry + 1 values. Entries beyond them repeat the last, so the curve
        // stays flat at the band's top.
        for (size_t entry = 0; entry < entriesPerTable; ++entry)
            data[curvePosition(band, entry)] =
                static_cast<float>(top[band] * bend[std::min(entry, topEntry)]);

        data[trimPosition(band)] = static_cast<float>(trimDb[band] / dbPerTrimUnit);
    }
    return data;
}

juce::MemoryBlock pack(std::span<const float> data)
{
    juce::MemoryOutputStream packed;
    // The compressor is a temporary so that it is destroyed, and flushes its last bytes, before
    // the next line takes the block.
    juce::GZIPCompressorOutputStream(packed, bestCompression).write(data.data(), data.size_bytes());
    return packed.getMemoryBlock();
}

void makeDriveCurves(const juce::File& recipes, const juce::File& output)
{
    // Uses the first section alone, whatever its name. readRecipe() throws rather than return
    // none.
    const auto bands = readRecipe(recipes.getChildFile("drive/curves.txt")).at(0);
    writeContentFile(output.getChildFile("embedded/preamp_tube_highdist.mvc"), pack(makeCurveData(bands)));
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    return velvane::runContentProgram(argc, argv, velvane::makeDriveCurves);
}
