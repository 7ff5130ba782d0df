// A preset file among the user's presets: listed, loaded and played, and imported too.

#include "Fuzzing.h"

namespace
{

using namespace velvane;

struct Rig
{
    // The factory's presets would only slow every listing down.
    Rig() { instrument.data.file("Factory Presets").deleteRecursively(); }

    void apply(const std::unique_ptr<juce::MemoryBlock>& state)
    {
        if (state != nullptr)
            instrument.processor.restoreState(state->getData(), static_cast<int>(state->getSize()), true);
    }

    fuzz::PlayingInstrument instrument;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Rig rig;
    auto& library = rig.instrument.processor.presetLibrary;

    rig.instrument.data.write("User Presets/Found.velvanepreset", {data, size});
    library.rescan();
    for (const auto& bank : library.getBanks())
        for (const auto& preset : bank.presets)
            rig.apply(library.loadPresetData(bank.index, preset.presetIndex));

    rig.apply(PresetLibrary::parsePresetData(data, static_cast<int>(size)));
    rig.instrument.playChord();
    return 0;
}
