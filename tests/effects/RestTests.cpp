/*
 * Plays bursts of sound with long silences between them through ten stages, twice each: once free
 * to rest on silence and once forbidden to. The two outputs have to agree, and the count of
 * samples worked has to show that the first run did rest. The table restingStages says how to
 * prepare each stage, which settings apply at which time and how to call it; play does the rest.
 * The adapters inFrames and inMono fit stages that do not take two separate channels.
 */
#include "effects/ChorusEffect.h"
#include "effects/ImpulseResponseStage.h"
#include "effects/InBlocks.h"
#include "effects/LookaheadCompressor.h"
#include "effects/PhaserEffect.h"
#include "effects/TempoDelay.h"
#include "effects/ToneControl.h"
#include "effects/TremoloEffect.h"
#include "effects/VibratoEffect.h"
#include "effects/drive/DriveStage.h"
#include "effects/reverb/ReverbUnit.h"

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <numbers>

namespace velvane
{
namespace
{

using namespace test;

constexpr float rate = 16000.0f;
constexpr double burstSeconds = 0.3;

/** A chord that stops short, three times, with silence in between. */
Stereo burstsAndGaps(double gapSeconds)
{
    const auto burst = static_cast<size_t>(burstSeconds * rate), gap = static_cast<size_t>(gapSeconds * rate);
    // There is no gap after the last burst. With gaps of 1 s the signal is 3 * 4800 + 2 * 16000 =
    // 46400 samples long, and the bursts start at 0, 20800 and 41600.
    Stereo signal{Signal(3 * burst + 2 * gap), {}};
    for (const size_t start : {size_t{0}, burst + gap, 2 * (burst + gap)})
        for (size_t i = 0; i < burst; ++i)
        {
            const double t = static_cast<double>(i) / rate;
            for (const double hz : {220.0, 331.0, 497.0})
                signal.left[start + i] += static_cast<float>(0.2 * std::sin(2.0 * std::numbers::pi * hz * t));
        }

    // The right is the left inverted at half the level, so a stage that mixed up its channels
    // while resting would show.
    signal.right = signal.left;
    std::ranges::transform(signal.right, signal.right.begin(), [](float x) { return -0.5f * x; });
    return signal;
}

struct Played
{
    Stereo output;
    size_t samplesWorked;
};

/** A stage's output for the signal, a block at a time, with the settings of each moment. */
template <typename Stage>
Played play(const Stereo& input, bool mayRest, const auto& prepare, const auto& settingsAt,
            const auto& process)
{
    // As in a block of the instrument: the state of a filter comes to nothing only once it is flushed.
    const juce::ScopedNoDenormals noDenormals;
    const auto stage = std::make_unique<Stage>();
    prepare(*stage);
    // This comes before the first block, so that the forbidden run works through the whole signal
    // and can serve as the reference.
    if (!mayRest)
        stage->forbidRest();

    size_t start = 0;
    const auto output = inStereoBlocks(input,
                                       [&](std::span<float> left, std::span<float> right)
                                       {
                                           // The settings are read once a block, for the time at
                                           // which it starts. A change at 0.5 s thus arrives with
                                           // the block at 0.504 s, since 128 samples last 8 ms.
                                           process(*stage, left, right, settingsAt(start / rate));
                                           start += left.size();
                                       });
    return {output, stage->samplesWorked()};
}

/** For the four-lane stages: the two channels in lanes 0 and 1. */
auto inFrames(const auto& processFrames)
{
    // The callable is captured by copy, because the one passed in is a temporary that is gone by
    // the time play runs the stage.
    return [=](auto& stage, std::span<float> left, std::span<float> right, const auto& settings)
    {
        std::vector<Float4> frames(left.size());
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i] = {left[i], right[i], 0.0f, 0.0f};
        processFrames(stage, std::span(frames), settings);
        for (size_t i = 0; i < frames.size(); ++i)
        {
            left[i] = frames[i][0];
            right[i] = frames[i][1];
        }
    };
}

/** For the mono stages: what they make of the left channel, in both. */
auto inMono(const auto& processMono)
{
    return [=](auto& stage, std::span<float> left, std::span<float> right, const auto& settings)
    {
        // The right input is never read here: it is overwritten with the result, so that both
        // channels can be compared as for the other stages.
        processMono(stage, left, settings);
        std::ranges::copy(left, right.begin());
    };
}

/** Each stage with settings that change while it rests, in the middle of the first gap or just before its
    end, and glide on from there; its modulation runs on through the gaps. */
struct RestingStage
{
    const char* name;
    double gapSeconds; // long enough for its tail to die away
    std::function<Played(const Stereo&, bool)> play;
};

// clang-format off
const RestingStage restingStages[] = {
    {"tone", 1.0, [](const Stereo& input, bool mayRest) {
        // The first gap runs from 0.3 to 1.3 s, so both gains change in the middle of it, at 0.8
        // s.
        return play<ToneControl>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return ToneControl::Settings{t < 0.8 ? 0.5f : 3.0f, t < 0.8 ? 2.0f : 0.7f}; },
            inMono([](auto& stage, auto samples, const auto& settings) { stage.process(samples, settings); }));
    }},
    {"drive", 4.0, [](const Stereo& input, bool mayRest) {
        return play<DriveStage>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return DriveStage::Settings{t < 3.0 ? 0.3f : 0.9f, {t < 3.0 ? 0.0f : 3.0f, 1, 2, 3}}; },
            inMono([](auto& stage, auto samples, const auto& settings) { stage.process(samples, settings); }));
    }},
    {"compressor", 2.0, [](const Stereo& input, bool mayRest) {
        // This stage takes no settings while it runs; the 0 only fills the place that play expects
        // and is ignored.
        return play<LookaheadCompressor>(input, mayRest,
            [](auto& stage) { stage.prepare(rate, LookaheadCompressor::preampLimiter); }, [](double) { return 0; },
            inMono([](auto& stage, auto samples, int) { stage.process(samples); }));
    }},
    {"chorus, with its fade", 1.0, [](const Stereo& input, bool mayRest) {
        // The bypass covers just the blocks at 0.704 and 0.712 s, 256 samples, which is shorter
        // than the chorus's fade of 512 at this rate. It is switched on and off again entirely
        // within the first gap, before the other settings change at 0.8 s.
        return play<ChorusEffect>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return ChorusEffect::Settings{t > 0.7 && t < 0.72, t < 0.8 ? 0.4f : 0.9f, 3.1f,
                                                         t < 0.8 ? 0.2f : 0.7f}; },
            inFrames([](auto& stage, auto frames, const auto& settings) { stage.process(frames, settings); }));
    }},
    {"tremolo", 0.5, [](const Stereo& input, bool mayRest) {
        // The rate changes at 0.5 s, inside the gap from 0.3 to 0.8 s. A resting stage has to move
        // its cycle on at both rates, or the second burst would meet it at the wrong point.
        return play<TremoloEffect>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return TremoloEffect::Settings{false, 0.8f, t < 0.5 ? 5.3f : 7.1f, t < 0.5 ? 0.3f : 0.8f,
                                                          t < 0.5 ? 0.5f : 1.0f}; },
            inFrames([](auto& stage, auto frames, const auto& settings) { stage.process(frames, settings); }));
    }},
    {"vibrato", 0.5, [](const Stereo& input, bool mayRest) {
        return play<VibratoEffect>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return VibratoEffect::Settings{false, t < 0.5 ? 0.5f : 0.9f, 6.7f, 0.6f,
                                                          t < 0.5 ? 0.2f : 0.9f}; },
            inFrames([](auto& stage, auto frames, const auto& settings) { stage.process(frames, settings); }));
    }},
    {"phaser, with its fade", 1.0, [](const Stereo& input, bool mayRest) {
        // Bypassed for the same two blocks as the chorus, only a quarter of the phaser's
        // 1024-sample fade.
        return play<PhaserEffect>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return PhaserEffect::Settings{t > 0.7 && t < 0.72, t < 0.8 ? 0.5f : 1.0f,
                                                         t < 0.8 ? 1.3f : 3.7f, 0.4f, 0.5f}; },
            inFrames([](auto& stage, auto frames, const auto& settings) { stage.process(frames, settings); }));
    }},
    {"delay", 15.0, [](const Stereo& input, bool mayRest) {
        // The echoes feed back on themselves and take long to die away, hence the gap of 15 s. The
        // new time comes at 14 s, 1.3 s before the next burst.
        return play<TempoDelay>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return TempoDelay::Settings{.timeSeconds = t < 14.0 ? 0.11f : 0.23f, .level = 0.9f,
                                                       .feedback = 0.3f, .cutoffHz = 2500.0f, .resonance = 0.3f}; },
            [](auto& stage, auto left, auto right, const auto& settings) { stage.process(left, right, settings); });
    }},
    {"room", 1.0, [](const Stereo& input, bool mayRest) {
        // The responses are loaded before the stage is prepared, and 128 matches blockLength, the
        // largest block it will be handed. The settings change less than 20 ms before the second
        // burst, at 1.3 s.
        return play<ImpulseResponseStage>(input, mayRest,
            [](auto& stage) { stage.loadImpulseResponses(std::array{"studio_wav"}); stage.prepare(rate, 128); },
            [](double t) { return ImpulseResponseStage::Settings{.mix = t < 1.28 ? 0.5f : 0.8f,
                                                                 .width = t < 1.28 ? 0.2f : -0.6f}; },
            [](auto& stage, auto left, auto right, const auto& settings) { stage.process(left, right, settings); });
    }},
    {"reverb", 10.0, [](const Stereo& input, bool mayRest) {
        return play<ReverbUnit>(input, mayRest, [](auto& stage) { stage.prepare(rate); },
            [](double t) { return ReverbUnit::Settings{.decaySeconds = t < 9.5 ? 0.5f : 0.8f, .level = 0.4f,
                                                       .width = t < 9.5 ? 0.9f : 0.4f}; },
            [](auto& stage, auto left, auto right, const auto& settings) { stage.process(left, right, settings); });
    }},
};
// clang-format on

TEST(Rest, AStageThatRestsOnSilenceSoundsLikeOneThatNeverDoes)
{
    for (const auto& stage : restingStages)
    {
        const Stereo input = burstsAndGaps(stage.gapSeconds);
        const auto [resting, restingWork] = stage.play(input, true);
        // Both runs get the same input, since play works on a copy of it.
        const auto [working, work] = stage.play(input, false);

        EXPECT_LT(differenceDb(resting.left, working.left), -120.0) << stage.name;
        EXPECT_LT(differenceDb(resting.right, working.right), -120.0) << stage.name;

        // It works through the sound and its tail, and rests through more than a third of the gaps.
        EXPECT_EQ(work, input.left.size()) << stage.name;
        // The two gaps together last twice gapSeconds, so a third of them is 2/3 of one. With gaps
        // of 1 s that is 10666 samples, and the stage must have worked on fewer than 46400 - 10666
        // = 35734.
        EXPECT_LT(restingWork, input.left.size() - static_cast<size_t>(2.0 / 3.0 * stage.gapSeconds * rate))
            << stage.name;
    }
}

} // namespace
} // namespace velvane
