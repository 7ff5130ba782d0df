#include "support/DataFolder.h"
#include "support/Diagnostics.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{

/** Whatever one test saves, the next does not find. */
class EmptyDataFolder final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { folder.file().deleteRecursively(); }

    velvane::test::ScratchDataFolder folder;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const velvane::test::CaughtDiagnostics diagnostics;
    const juce::ScopedJuceInitialiser_GUI juce;

    EmptyDataFolder emptyDataFolder;
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&emptyDataFolder);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&emptyDataFolder);
    return result;
}
