/*
 * Runs a separate program under callgrind and compares how many instructions one block takes when
 * its key comes after a short silence and after a long one. Each count comes from a fresh process,
 * read from the file that callgrind leaves.
 */
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace velvane::test
{
namespace
{

/** Of the block in which the key goes down, counted by callgrind, which no other load on the machine
    changes as it changes time. */
juce::int64 instructionsOfAKeyAfter(int silentSeconds)
{
    const juce::TemporaryFile counts;
    juce::ChildProcess valgrind;
    const bool started = valgrind.start(
        juce::StringArray{"valgrind", "--tool=callgrind", "--instr-atstart=no", "--collect-atstart=no",
                          "--callgrind-out-file=" + counts.getFile().getFullPathName(),
                          VELVANE_KEY_AFTER_SILENCE, juce::String(silentSeconds)});
    if (!started)
    {
        ADD_FAILURE() << "valgrind is missing: scripts/setup installs it";
        return 0;
    }

    // Reads until the output closes before it waits, since a child that fills its pipe would never
    // end.
    const auto output = valgrind.readAllProcessOutput();
    if (!valgrind.waitForProcessToFinish(-1) || valgrind.getExitCode() != 0)
    {
        ADD_FAILURE() << output;
        return 0;
    }

    juce::StringArray lines;
    lines.addLines(counts.getFile().loadFileAsString());
    // Callgrind sums up the run in a line such as "totals: 123456", from which only the number is
    // kept.
    for (const auto& line : lines)
        if (line.startsWith("totals:"))
            return line.fromFirstOccurrenceOf(":", false, false).trim().getLargeIntValue();
    ADD_FAILURE() << "callgrind counted nothing:\n" << output;
    return 0;
}

TEST(Wake, AKeyAfterAnHoursSilenceCostsAtMostTwiceWhatOneAfterHalfAMinuteDoes)
{
    const juce::int64 afterHalfAMinute = instructionsOfAKeyAfter(30);
    const juce::int64 afterAnHour = instructionsOfAKeyAfter(60 * 60);
    // A failed run gives 0, which would make the limit below meaningless.
    ASSERT_GT(afterHalfAMinute, 0);
    EXPECT_LE(afterAnHour, 2 * afterHalfAMinute) << afterHalfAMinute << " instructions after half a minute";
}

} // namespace
} // namespace velvane::test
