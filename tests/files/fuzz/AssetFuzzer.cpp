// The window's asset archive, read from its file: every picture it names decoded and every font loaded
// and used, as the window does when it opens.

#include "Fuzzing.h"

#include "files/Utf8.h"
#include "kit/AssetArchive.h"

namespace
{

using namespace velvane;

// The archive that ships holds 118 assets; each lookup walks the table.
constexpr size_t mostLookups = 256;

/** The window asks by names of its own, which are plain text. */
juce::StringArray namesToAskFor(ByteView file)
{
    juce::StringArray names{"Overpass-Regular.ttf", "Overpass-Bold.ttf", "Unbounded-SemiBold.ttf"};
    for (const auto& name : fuzz::namesInArchive(file, mostLookups))
        if (const auto text = textFromUtf8(std::as_bytes(std::span(name))))
            names.addIfNotAlreadyThere(*text);
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const test::ScratchDataFolder folder;

    AssetArchive archive(folder.write("appdata/Assets.mva", {data, size}));
    for (const auto& name : namesToAskFor(fuzz::bytesOf(data, size)))
        if (name.endsWith(".ttf"))
            loadTypeface(archive, name).getStringWidthFloat("Velvane 0123456789 %");
        else
            loadImage(archive, name);
    return 0;
}
