// The built VST3 asked directly, as a DAW asks it, what JUCE's own hosting never asks.

#include "support/BuildFiles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Has to come before the include: it limits JUCE's header to the SDK's declarations, without the
// sources that it would otherwise compile in here.
#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

#include <gtest/gtest.h>

namespace velvane::test
{
namespace
{

using namespace Steinberg;

/** The component and the controller of one instance, made by the plug-in's factory and connected. */
class Vst3Probe
{
public:
    // Keeps to a host's order: the module's entry function runs before the factory is asked for,
    // and both objects are initialised before they are connected. The null given to initialize()
    // means that no host context is offered.
    Vst3Probe()
    {
#if JUCE_WINDOWS
        const auto file = stagedVst3().getChildFile("Contents/x86_64-win/Velvane.vst3");
#else
        // The staged VST3 is a folder, and the library to open lies inside it.
        const auto file = stagedVst3().getChildFile("Contents/x86_64-linux/Velvane.so");
#endif
        if (!library.open(file.getFullPathName()))
            throw std::runtime_error("Cannot load " + file.getFullPathName().toStdString());

#if JUCE_WINDOWS
        reinterpret_cast<bool (*)()>(library.getFunction("InitDll"))();
#else
        reinterpret_cast<bool (*)(void*)>(library.getFunction("ModuleEntry"))(library.getNativeHandle());
#endif
        factory = reinterpret_cast<IPluginFactory* (*)()>(library.getFunction("GetPluginFactory"))();
        component = create<Vst::IComponent>(kVstAudioEffectClass);
        controller = create<Vst::IEditController>(kVstComponentControllerClass);
        component->initialize(nullptr);
        controller->initialize(nullptr);

        componentPoint = query<Vst::IConnectionPoint>(component);
        controllerPoint = query<Vst::IConnectionPoint>(controller);
        // Each side is told only of the other, so the connection has to be made in both
        // directions.
        componentPoint->connect(controllerPoint);
        controllerPoint->connect(componentPoint);
        midiMapping = query<Vst::IMidiMapping>(controller);
    }

    // Undoes the constructor backwards. The two are disconnected while both still exist, and
    // terminated before their last references go. ModuleExit comes after every release, with the
    // library still loaded, since the member that closes it is destroyed only after this body.
    ~Vst3Probe()
    {
        controllerPoint->disconnect(componentPoint);
        componentPoint->disconnect(controllerPoint);
        midiMapping->release();
        controllerPoint->release();
        componentPoint->release();
        controller->terminate();
        component->terminate();
        controller->release();
        component->release();
        factory->release();
#if !JUCE_WINDOWS
        reinterpret_cast<bool (*)()>(library.getFunction("ModuleExit"))();
#endif
    }

    /** The controller's parameter, or nothing when it answers kResultFalse. */
    std::optional<Vst::ParamID> parameterOf(int channel, int controllerNumber) const
    {
        Vst::ParamID id = 0;
        // The leading 0 is the event bus. With any answer but kResultTrue the id is dropped,
        // whatever was written to it.
        if (midiMapping->getMidiControllerAssignment(0, static_cast<int16>(channel),
                                                     static_cast<Vst::CtrlNumber>(controllerNumber),
                                                     id) != kResultTrue)
            return std::nullopt;
        return id;
    }

private:
    // Takes the first class of that category which can be created, passing over one that fails.
    // The object comes with a reference, which the destructor releases.
    template <typename Interface>
    Interface* create(const char* category)
    {
        for (int32 i = 0; i < factory->countClasses(); ++i)
        {
            PClassInfo info{};
            void* object = nullptr;
            if (factory->getClassInfo(i, &info) == kResultOk && std::strcmp(info.category, category) == 0 &&
                factory->createInstance(info.cid, Interface::iid, &object) == kResultOk)
                return static_cast<Interface*>(object);
        }
        throw std::runtime_error(std::string("No class ") + category);
    }

    // A successful queryInterface() adds a reference, so each pointer from here needs a release()
    // of its own, even though it may belong to the same object as the one asked.
    template <typename Interface>
    static Interface* query(FUnknown* object)
    {
        void* found = nullptr;
        if (object->queryInterface(Interface::iid, &found) != kResultOk)
            throw std::runtime_error("An interface is missing");
        // Correct only because the object was asked for this same Interface::iid: a void pointer
        // carries no type to adjust by.
        return static_cast<Interface*>(found);
    }

    juce::DynamicLibrary library;
    IPluginFactory* factory = nullptr;
    Vst::IComponent* component = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;
    Vst::IMidiMapping* midiMapping = nullptr;
};

TEST(BuiltVst3, MapsEachMidiControllerOfItsTableAndNoOther)
{
    const Vst3Probe plugin;
    constexpr int numChannels = 16, numControllers = Vst::kCountCtrlNumber;

    const auto first = plugin.parameterOf(0, 0);
    ASSERT_TRUE(first.has_value());
    // The ids run on from that of channel 0, controller 0, with numControllers to a channel. With
    // 130 of them, controller 66 on channel 3 is 3 * 130 + 66 = 456 past the first.
    for (const auto& [channel, controllerNumber] : {std::pair{0, 64}, {3, 66}, {15, numControllers - 1}})
        EXPECT_EQ(plugin.parameterOf(channel, controllerNumber),
                  *first + static_cast<Vst::ParamID>(channel * numControllers + controllerNumber));

    // Channel and controller must each be checked, not just their sum: controller 130 on channel 0
    // would otherwise land on the id of controller 0 on channel 1. The negative numbers would fall
    // before the table, and channel 16 past its end.
    for (const auto& [channel, controllerNumber] : {std::pair{0, numControllers},
                                                    {15, numControllers},
                                                    {0, Vst::kCtrlPolyPressure},
                                                    {0, -1},
                                                    {numChannels, 0},
                                                    {-1, 0},
                                                    {1000, 1000}})
        EXPECT_EQ(plugin.parameterOf(channel, controllerNumber), std::nullopt)
            << "channel " << channel << ", controller " << controllerNumber;
}

} // namespace
} // namespace velvane::test
