// Packs the window's pictures, which have been drawn already, and its fonts into the asset archive.

#include "content/ArchiveWriter.h"
#include "content/Recipe.h"

#include <stdexcept>

namespace velvane
{
namespace
{

constexpr const char* fontNames[] = {"Overpass-Regular.ttf", "Overpass-Bold.ttf", "Unbounded-SemiBold.ttf"};

void makeAssets(const juce::File&, const juce::File& output)
{
    auto files = output.getChildFile("window").findChildFiles(juce::File::findFiles, false, "*.png");
    files.sort();
    for (const auto* name : fontNames)
        files.add(output.getChildFile("embedded/fonts").getChildFile(name));

    ArchiveWriter archive;
    for (const auto& file : files)
        archive.add(file.getFileName(), readContentFile(file));
    writeContentFile(output.getChildFile("data/appdata/Assets.mva"), archive.toBlock());
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    return velvane::runContentProgram(argc, argv, velvane::makeAssets);
}
