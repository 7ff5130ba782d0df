// The archive that instrument files and piano packs come in, held in memory: every entry it names is asked
// for, and read whole.

#include "Fuzzing.h"

#include "files/InstrumentArchive.h"

namespace
{

// Each lookup walks the table, which the plug-in does only a few times for each archive.
constexpr size_t mostLookups = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velvane;

    InstrumentArchive archive;
    if (!archive.load({data, size}))
        return 0;

    auto names = fuzz::namesInArchive(fuzz::bytesOf(data, size), mostLookups);
    names.insert(names.end(), {"instrument.json", "index.json", "", std::string(64, 'x')});
    for (const auto& name : names)
        if (const auto entry = archive.find(name))
            fuzz::touch(*entry);
    return 0;
}
