// The built VST2 asked directly, as a DAW asks it. The headers give only the records' layout: the numbers
// that a DAW sends and reads back are written out here, so that the headers cannot be wrong unnoticed.

#include "support/BuildFiles.h"

#include <gtest/gtest.h>

namespace Vst2
{
#include <pluginterfaces/vst2.x/aeffectx.h>
}

namespace velvane::test
{
namespace
{

constexpr int getOutputProperties = 34, setBypass = 44;
constexpr int pinIsActive = 1 << 0, pinIsStereo = 1 << 1, pinUseSpeaker = 1 << 2;
constexpr int hostVersion = 1;

Vst2::VstIntPtr answerAsAHost(Vst2::AEffect*, Vst2::VstInt32 opcode, Vst2::VstInt32, Vst2::VstIntPtr, void*,
                              float)
{
    return opcode == hostVersion ? 2400 : 0;
}

class Vst2Probe
{
public:
    Vst2Probe()
    {
        using Entry = Vst2::AEffect* (*)(Vst2::audioMasterCallback);
        if (library.open(stagedVst2().getFullPathName()))
            if (auto* entry = reinterpret_cast<Entry>(library.getFunction("VSTPluginMain")))
                effect = entry(answerAsAHost);

        if (effect == nullptr)
            throw std::runtime_error("Cannot load " + stagedVst2().getFullPathName().toStdString());
        dispatch(Vst2::effOpen);
    }

    ~Vst2Probe() { dispatch(Vst2::effClose); }

    Vst2::VstIntPtr dispatch(int opcode, int index = 0, Vst2::VstIntPtr value = 0, void* pointer = nullptr)
    {
        return effect->dispatcher(effect, opcode, index, value, pointer, 0.0f);
    }

    int numOutputs() const { return effect->numOutputs; }

private:
    juce::DynamicLibrary library;
    Vst2::AEffect* effect = nullptr;
};

TEST(BuiltVst2, OffersItsOutputsAsOneStereoPair)
{
    Vst2Probe plugin;
    ASSERT_EQ(plugin.numOutputs(), 2);

    const int wantedFlags[] = {pinIsActive | pinIsStereo | pinUseSpeaker, pinIsActive | pinUseSpeaker};
    for (int pin = 0; pin < 2; ++pin)
    {
        Vst2::VstPinProperties properties{};
        ASSERT_EQ(plugin.dispatch(getOutputProperties, pin, 0, &properties), 1);
        EXPECT_EQ(properties.flags, wantedFlags[pin]) << "pin " << pin;
    }
}

TEST(BuiltVst2, TakesASoftBypass)
{
    Vst2Probe plugin;
    EXPECT_EQ(plugin.dispatch(setBypass, 0, 1), 1);
    EXPECT_EQ(plugin.dispatch(setBypass, 0, 0), 1);
}

} // namespace
} // namespace velvane::test
