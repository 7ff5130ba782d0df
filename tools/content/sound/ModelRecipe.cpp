/*
 * Builds a PianoModel by starting from a default one and overwriting the fields that a recipe
 * names. forEachField() pairs each line's name with a field, and the field's type picks the read()
 * overload that parses the line. One model is carried through the sections, so a later section can
 * overwrite what an earlier one set. Each section is checked as soon as it has been applied.
 */
#include "content/sound/ModelRecipe.h"

#include "content/Recipe.h"

namespace velvane
{
namespace
{

using KeyDetunes = decltype(PianoModel::keyDetune);
using DriveVoicing = decltype(PianoModel::driveVoicing);

void read(const RecipeSection& section, const char* name, float& value)
{
    value = static_cast<float>(section.number(name));
}

void read(const RecipeSection& section, const char* name, DriveVoicing& regions)
{
    // One region is written for each number, so the count asked for must be the size of the array.
    std::ranges::transform(section.numbers(name, regions.size()), regions.begin(),
                           [](double db) { return static_cast<float>(db); });
}

/** From a frequency, a q and a gain in dB. */
void read(const RecipeSection& section, const char* name, VoicingBand& band)
{
    // The gain is stored as a factor and not in dB: 20 dB becomes 10, and -6 dB becomes about 0.5.
    const auto numbers = section.numbers(name, 3);
    band = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]),
            static_cast<float>(std::pow(10.0, numbers[2] / 20.0))};
}

/** From one number, which holds everywhere, or from up to six points. */
void read(const RecipeSection& section, const char* name, PianoModel::Curve& curve)
{
    const auto numbers = section.numbers(name);
    if (numbers.size() == 1)
        return curve.fill(static_cast<float>(numbers[0]));

    // The numbers come in pairs of key and value, so an odd count means that one half of a pair is
    // absent.
    const size_t numPoints = numbers.size() / 2;
    if (numbers.size() % 2 != 0 || numPoints > curve.points.size())
        section.fail(juce::String(name) + " needs one number, or up to six of key: value");

    for (size_t i = 0; i < curve.points.size(); ++i)
    {
        auto& point = curve.points[i];
        // Unused points follow the last given one a key apart and repeat its value, which keeps
        // the curve flat and its keys ascending. With points at keys 40 and 80, the next are at
        // 81, 82 and so on.
        point = i < numPoints
                    ? Breakpoint{juce::roundToInt(numbers[2 * i]), static_cast<float>(numbers[2 * i + 1])}
                    : Breakpoint{curve.points[i - 1].key + 1, curve.points[i - 1].value};
        // Compares the rounded keys, so 40.2 and 40.4 both become 40 and fail.
        if (i > 0 && point.key <= curve.points[i - 1].key)
            section.fail(juce::String(name) + " needs its keys in ascending order");
    }
}

/** From a seed. */
void read(const RecipeSection& section, const char* name, KeyDetunes& detunes)
{
    // The same seed gives the same detunes again, from -1 up to just below 1: a draw of 0.25
    // becomes -0.5.
    juce::Random random(juce::roundToInt(section.number(name)));
    for (float& detune : detunes)
        detune = 2.0f * random.nextFloat() - 1.0f;
}

// A template, since the visitor is called with fields of several types and the overload of read()
// is chosen for each at compile time. A new field needs an entry here, or its line goes unread; a
// field of a new type needs an overload as well.
template <typename Visitor>
void forEachField(PianoModel& m, Visitor&& field)
{
    // The line holds a seed, from which the detunes are drawn, and so its name differs from the
    // field's.
    field("keyDetuneSeed", m.keyDetune);
    field("detuneByKey", m.detuneByKey);
    field("detuneAmount", m.detuneAmount);
    field("carrierDecayByKey", m.carrierDecayByKey);
    field("carrierLevelByKey", m.carrierLevelByKey);
    field("carrierPhaseByKey", m.carrierPhaseByKey);
    field("carrierVelocityExponentByKey", m.carrierVelocityExponentByKey);
    field("carrierSaturationByKey", m.carrierSaturationByKey);
    field("envelopeExponentByKey", m.envelopeExponentByKey);
    field("toneLevel", m.toneLevel);
    field("decayShortening", m.decayShortening);
    field("carrierTilt", m.carrierTilt);
    field("carrierVelocityExponent", m.carrierVelocityExponent);
    field("carrierAttackMs", m.carrierAttackMs);
    field("releaseTime", m.releaseTime);
    field("modulatorDecayByKey", m.modulatorDecayByKey);
    field("modulationDepthByKey", m.modulationDepthByKey);
    field("feedbackByVelocity", m.feedbackByVelocity);
    field("modulatorSaturationByKey", m.modulatorSaturationByKey);
    field("harmonicGlideStartByKey", m.harmonicGlideStartByKey);
    field("harmonicGlideTimeByKey", m.harmonicGlideTimeByKey);
    field("harmonicBalance", m.harmonicBalance);
    field("feedbackVelocityExponent", m.feedbackVelocityExponent);
    field("modulatorVelocityExponent", m.modulatorVelocityExponent);
    field("partialLevelByKey", m.partialLevelByKey);
    field("partialLevel", m.partialLevel);
    field("partialVelocityExponent", m.partialVelocityExponent);
    field("releasePartialLevel", m.releasePartialLevel);
    field("releasePartialTime", m.releasePartialTime);
    field("pickupGainByKey", m.pickupGainByKey);
    field("pickupGainByVelocity", m.pickupGainByVelocity);
    field("noteOnLevelByKey", m.noteOnLevelByKey);
    field("noteOffLevelByKey", m.noteOffLevelByKey);
    field("noteOnVelocityExponent", m.noteOnVelocityExponent);
    field("noteOffVelocityExponent", m.noteOffVelocityExponent);
    field("noteOnLevel", m.noteOnLevel);
    field("noteOffLevel", m.noteOffLevel);
    field("preDriveGain", m.preDriveGain);
    // The index alone ties each name to its filter, so the order here must stay in step with the
    // code that uses the array.
    field("sampleEqLowShelf", m.sampleEq[0]);
    field("sampleEqLowPeak", m.sampleEq[1]);
    field("sampleEqHighPeak", m.sampleEq[2]);
    field("sampleEqHighShelf", m.sampleEq[3]);
    field("voicingPeakA", m.voicingPeakA);
    // Between two bands of three numbers, this one takes a gain in dB for each region.
    field("driveVoicing", m.driveVoicing);
    field("voicingPeakB", m.voicingPeakB);
}

} // namespace

PianoModel readPianoModel(const juce::File& recipe)
{
    PianoModel model;
    for (const auto& section : readRecipe(recipe))
    {
        // Goes through the whole list for each section; a field without a line in this one keeps
        // what it has so far.
        forEachField(model,
                     [&](const char* name, auto& field)
                     {
                         if (section.has(name))
                             read(section, name, field);
                     });
        // Has to come after the visit, because a line counts as read once a field has asked for
        // it.
        section.requireAllRead();
        // A difference means that playable() had to change something. The test sits inside the
        // loop so that the failure names the section that caused it, which also means that the
        // model must be playable after each section and not just at the end.
        if (model.playable() != model)
            section.fail("a value lies outside what the voices will play");
    }
    return model;
}

} // namespace velvane
