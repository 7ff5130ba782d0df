// A ".pno" piano pack among the installed ones: scanned, its pictures shown and its model played.

#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velvane;
    static const test::ScratchDataFolder folder;

    const auto pack = folder.write("Pianos/Found.pno", {data, size});
    PianoLibrary library;
    library.scanFolder(pack.getParentDirectory().getFullPathName());
    fuzz::usePianos(library);
    return 0;
}
