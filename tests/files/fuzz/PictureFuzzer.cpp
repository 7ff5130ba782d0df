// A picture from a piano pack, decoded as the window would.

#include "Fuzzing.h"

#include "files/DecodeImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velvane::decodeImage(velvane::fuzz::bytesOf(data, size));
    return 0;
}
