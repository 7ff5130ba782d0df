/*
 * Gives a test a data folder of its own by pointing the root at a new temporary directory, and
 * puts the old root back afterwards. The root belongs to the whole process, so folders that
 * overlap must end in reverse order.
 */
#include "support/DataFolder.h"

#include "files/AppDataFolders.h"
#include "files/Product.h"
#include "support/BuildFiles.h"

#include <stdexcept>

namespace velvane::test
{
namespace
{

void useRoot(const juce::File& root)
{
#if JUCE_WINDOWS
    moveAllUsersDataFolder(root);
#else
    setenv("XDG_DATA_HOME", root.getFullPathName().toRawUTF8(), 1);
#endif
}

void require(bool succeeded, const juce::File& file)
{
    if (!succeeded)
        throw std::runtime_error("Cannot make " + file.getFullPathName().toStdString());
}

} // namespace

// The old root has to be read before the switch. The random name keeps test runs at the same time
// apart.
ScratchDataFolder::ScratchDataFolder()
    : previousRoot(allUsersDataFolder()), root(juce::File::getSpecialLocation(juce::File::tempDirectory)
                                                   .getChildFile("velvane-test-" + juce::Uuid().toString()))
{
    useRoot(root);
}

ScratchDataFolder::~ScratchDataFolder()
{
    useRoot(previousRoot);
    root.deleteRecursively();
}

juce::File ScratchDataFolder::file(const juce::String& relativePath) const
{
    return root.getChildFile(makerName).getChildFile(productName).getChildFile(relativePath);
}

juce::File ScratchDataFolder::write(const juce::String& relativePath, const juce::MemoryBlock& data) const
{
    const auto target = file(relativePath);
    // Deleting first matters because appendData() would add to what an earlier write left.
    // Deleting a file that is not there succeeds.
    require(target.deleteFile() && target.create() && target.appendData(data.getData(), data.getSize()),
            target);
    return target;
}

juce::File ScratchDataFolder::writeText(const juce::String& relativePath, const juce::String& text) const
{
    // The size leaves out the terminating zero, so the file holds the text alone.
    return write(relativePath, {text.toRawUTF8(), text.getNumBytesAsUTF8()});
}

juce::MemoryBlock ScratchDataFolder::read(const juce::String& relativePath) const
{
    juce::MemoryBlock data;
    file(relativePath).loadFileAsData(data);
    return data;
}

FactoryDataFolder::FactoryDataFolder()
{
    require(factoryData().copyDirectoryTo(file()), file());
}

} // namespace velvane::test
