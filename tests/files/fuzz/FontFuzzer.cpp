// A font of the window's asset archive, whose character map says which characters the window draws in a
// face of the system's instead. The archive only checks that the font is whole.

#include "Fuzzing.h"

#include "files/FontCoverage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velvane;

    if (const auto coverage = FontCoverage::of(fuzz::bytesOf(data, size)))
        for (const char32_t character : {0x0u, 0x41u, 0x3b1u, 0xffffu, 0x1f3b9u, 0x10ffffu})
            coverage->contains(character);
    return 0;
}
