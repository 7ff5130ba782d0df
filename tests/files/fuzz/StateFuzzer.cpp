// The state blob that a host keeps with a project: restored, then played.

#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static velvane::fuzz::PlayingInstrument instrument;

    instrument.processor.setStateInformation(data, static_cast<int>(size));
    instrument.playChord();
    return 0;
}
