/*
 * Reads a piano model word by word and makes a copy whose values are held within limits. load()
 * and playable() both walk the sections by their enum order through forEachModelWord(), so they
 * agree on which words a model has. load() stores what the file says without limiting it;
 * playable() leaves that as it is and corrects only the copy it returns.
 */
#include "voice/PianoModel.h"

#include "files/WordReader.h"
#include "voice/PianoModelFormat.h"

#include <cmath>

namespace velvane
{
namespace
{

/** Switches off what the first missing section would have set, so that an older pack sounds as it did. */
void applyDefaultOf(ModelSection missing, PianoModel& m)
{
    switch (missing)
    {
    case ModelSection::base:
    case ModelSection::envelopeExponent:
    case ModelSection::carrierVelocity:
        break;
    case ModelSection::modulatorVelocity:
        m.modulatorVelocityExponent = 1.0f;
        break;
    case ModelSection::voicingPeaks:
        m.voicingPeakA.gain = m.voicingPeakB.gain = 1.0f;
        break;
    case ModelSection::noiseAndDetuneCurves:
        m.noteOnLevelByKey = m.noteOffLevelByKey =
            m.detuneByKey = {{{{60, 1.0f}, {61, 1.0f}, {62, 1.0f}, {63, 1.0f}, {64, 1.0f}, {65, 1.0f}}}};
        break;
    // load() returns after handling the first missing section, so this case must also see to the
    // sampleEq bands, hence the fall through.
    case ModelSection::saturationAndGlide:
        m.modulatorSaturationByKey.fill(0.0f);
        m.carrierSaturationByKey.fill(0.0f);
        m.harmonicGlideStartByKey.fill(1.0f);
        m.harmonicGlideTimeByKey.fill(0.0f);
        [[fallthrough]];
    case ModelSection::sampleEq:
        for (auto& band : m.sampleEq)
            band.gain = 1.0f;
        break;
    }
}

struct Limits
{
    float low, high;

    void hold(float& value) const { value = std::clamp(value, low, high); }

    // Only the values are held; the place of each point stays as it was.
    void hold(PianoModel::Curve& curve) const
    {
        for (auto& point : curve.points)
            hold(point.value);
    }

    template <typename... Fields>
    void operator()(Fields&... fields) const
    {
        (hold(fields), ...);
    }
};

constexpr float largestValue = 1e5f;

constexpr Limits holdFactors{-1000.0f, 1000.0f};
constexpr Limits holdExponents{0.0f, 100.0f}; // a negative one turns the softest touch into the loudest
constexpr Limits holdTimes{0.0f, 1000.0f};    // a negative decay grows
constexpr Limits holdBlends{-10.0f, 10.0f};
// This and the two limits below start above 0, so that a gain, Q or frequency can be divided by or
// put through a logarithm. A gain of 0 becomes 1e-4, which is -80 dB.
constexpr Limits holdFilterGains{1e-4f, 1e4f};
constexpr Limits holdFilterQs{0.01f, 100.0f};
constexpr Limits holdFrequencies{2.0f, largestValue};

} // namespace

void PianoModel::load(const void* data, int size)
{
    WordReader reader(data, size);

    for (int index = 0; index < numModelSections; ++index)
    {
        const auto section = static_cast<ModelSection>(index);
        // The end is looked for only between sections. The base has no default to fall back on, so
        // it is read even when there is no data.
        if (section != ModelSection::base && reader.isAtEnd())
        {
            applyDefaultOf(section, *this);
            return;
        }
        forEachModelWord(*this, section, [&]<typename Word>(Word& word) { word = reader.read<Word>(); });
    }
}

PianoModel PianoModel::playable() const
{
    PianoModel m = *this;

    // Must run before the limits below, because std::clamp() hands a NaN back unchanged. A NaN
    // becomes 0; an infinite factor becomes 1e5 here and 1000 in holdFactors. Words that are not
    // floats pass untouched.
    const auto makeFinite = []<typename Word>(Word& word)
    {
        if constexpr (std::is_same_v<Word, float>)
            word = std::isnan(word) ? 0.0f : std::clamp(word, -largestValue, largestValue);
    };
    for (int index = 0; index < numModelSections; ++index)
        forEachModelWord(m, static_cast<ModelSection>(index), makeFinite);

    holdFactors(m.carrierLevelByKey, m.partialLevelByKey, m.modulationDepthByKey, m.carrierPhaseByKey,
                m.feedbackByVelocity, m.noteOnLevelByKey, m.noteOffLevelByKey, m.partialLevel, m.toneLevel,
                m.releasePartialLevel, m.preDriveGain, m.noteOnLevel, m.noteOffLevel);
    holdExponents(m.envelopeExponentByKey, m.carrierVelocityExponentByKey, m.carrierVelocityExponent,
                  m.partialVelocityExponent, m.feedbackVelocityExponent, m.modulatorVelocityExponent,
                  m.noteOnVelocityExponent, m.noteOffVelocityExponent);
    holdTimes(m.carrierDecayByKey, m.modulatorDecayByKey, m.harmonicGlideStartByKey, m.harmonicGlideTimeByKey,
              m.releasePartialTime);
    holdBlends(m.modulatorSaturationByKey, m.carrierSaturationByKey, m.harmonicBalance, m.carrierTilt);
    holdFilterGains(m.pickupGainByKey, m.pickupGainByVelocity);

    for (auto* band :
         {&m.voicingPeakA, &m.voicingPeakB, &m.sampleEq[0], &m.sampleEq[1], &m.sampleEq[2], &m.sampleEq[3]})
    {
        holdFrequencies(band->frequencyHz);
        holdFilterQs(band->q);
        holdFilterGains(band->gain);
    }
    return m;
}

} // namespace velvane
