// The "index.json" of a piano pack that is a folder: scanned, its pictures shown and its model played.
// Beside the index lie the files of a pack that ships, and links out of the pack. Whatever the index names,
// a file outside the pack must not be read.

#include "Fuzzing.h"

#include "files/InstrumentArchive.h"
#include "support/BuildFiles.h"

#include <unistd.h>

namespace
{

using namespace velvane;

const juce::String secret = "not for the pack to read";

/** A pack that ships, unpacked into a folder. */
juce::File unpack(const juce::File& file, const juce::File& folder)
{
    juce::MemoryBlock bytes;
    InstrumentArchive archive;
    if (!file.loadFileAsData(bytes) || !archive.load(bytes) || !folder.createDirectory())
        throw std::runtime_error("Cannot unpack " + file.getFullPathName().toStdString());

    for (const auto& name : fuzz::namesInArchive(bytesOf(bytes), 1000))
        if (const auto entry = archive.find(name); entry && name != "index.json")
            folder.getChildFile(name).replaceWithData(entry->data(), entry->size());
    return folder;
}

struct Rig
{
    Rig() : pack(unpack(test::factoryData().getChildFile("Pianos/01_Parlour.pno"), data.file("Pianos/Found")))
    {
        for (const auto& outside : {data.file("Pianos/secret.bin"), data.file("secret.bin")})
            outside.replaceWithText(secret);
        symlink(data.file("secret.bin").getFullPathName().toRawUTF8(),
                pack.getChildFile("link.bin").getFullPathName().toRawUTF8());
        symlink("..", pack.getChildFile("linked").getFullPathName().toRawUTF8());
    }

    const test::ScratchDataFolder data;
    const juce::File pack;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Rig rig;

    rig.pack.getChildFile("index.json").replaceWithData(data, size);
    PianoLibrary library;
    library.scanFolder(rig.pack.getParentDirectory().getFullPathName());
    fuzz::usePianos(library);

    for (const auto& entry : library.getEntries())
        if (entry.modelBlob.toString() == secret)
        {
            std::fputs("A file outside the pack was read as its model\n", stderr);
            std::abort();
        }
    return 0;
}
