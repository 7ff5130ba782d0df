#pragma once

// The fixture for what must hold through each of the built plug-ins: write TEST_P(BuiltPlugin, ...).

#include "host/HostedPlugin.h"
#include "support/BuildFiles.h"

#include <gtest/gtest.h>

namespace velvane::test
{

enum class Format
{
    vst3,
    vst2,
};

inline std::string nameOfFormat(const testing::TestParamInfo<Format>& test)
{
    return test.param == Format::vst3 ? "VST3" : "VST2";
}

class BuiltPlugin : public testing::TestWithParam<Format>
{
protected:
    static juce::File pluginFile() { return GetParam() == Format::vst3 ? stagedVst3() : stagedVst2(); }

    static std::unique_ptr<HostedPlugin> load()
    {
        auto plugin = HostedPlugin::load(pluginFile());
        if (plugin == nullptr)
            throw std::runtime_error("Cannot load " + pluginFile().getFullPathName().toStdString());
        return plugin;
    }
};

} // namespace velvane::test
