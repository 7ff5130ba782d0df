/*
 * Defines the four effects' plans and passes each to its view, whose base class keeps a copy. The
 * plan decides the parameters, art, accent and number of knobs; the classes add how a second knob
 * alters the drawn wave. getShapeFactor() is reached through showState() at each tick.
 */
#include "editor/Modulators.h"

namespace velvane
{
namespace
{

using Module = ModulatorFXView::Module;
using Knob = ModulatorFXView::Knob;

// No second knob is given, so build() leaves it out.
const Module chorus{
    .name = "chorus",
    .bypass = Parameter::chorusBypass,
    .pad = chorusPad,
    .accentColour = juce::Colour(0xff6d959e),
    .width = {Parameter::chorusWidth, "Width", "knob_chorus_width"},
};

const Module phaser{
    .name = "phaser",
    .bypass = Parameter::phaserBypass,
    .pad = phaserPad,
    .accentColour = juce::Colour(0xff5b848e),
    .width = {Parameter::phaserWidth, "Width", "knob_phaser_feedback"},
    .second = Knob{Parameter::phaserMix, "Mix", "knob_phaser_mix"},
};

const Module tremolo{
    .name = "tremolo",
    .bypass = Parameter::tremoloBypass,
    .pad = tremoloPad,
    .accentColour = juce::Colour(0xff4e646b),
    .width = {Parameter::tremoloWidth, "Width", "knob_tremolo_width"},
    .second = Knob{Parameter::tremoloShape, "Shape", "knob_tremolo_shape"},
};

const Module vibrato{
    .name = "vibrato",
    .bypass = Parameter::vibratoBypass,
    .pad = vibratoPad,
    .accentColour = juce::Colour(0xff183f4b),
    .width = {Parameter::vibratoWidth, "Width", "knob_vibrato_width"},
    .second = Knob{Parameter::vibratoShape, "Shape", "knob_vibrato_shape"},
};

} // namespace

ChorusModulator::ChorusModulator() : ModulatorFXView(chorus) {}

PhaserModulator::PhaserModulator() : ModulatorFXView(phaser) {}

TremoloModulator::TremoloModulator() : ShapedModulator(tremolo)
{
    // Below the shape knob's centre this squares the wave off, where the vibrato's leans.
    xyPad.tremoloStyle = true;
}

VibratoModulator::VibratoModulator() : ShapedModulator(vibrato) {}

float ShapedModulator::getShapeFactor() const
{
    // From 0.5 to 2.5, with a plain sine at the centre.
    const float fromCentre = secondKnob.getValue() - 0.5f;
    // The upper half is stretched threefold: a knob at 0.25 gives 1 - 0.25 = 0.75, but one at 0.75
    // gives 1 + 0.25 * 3 = 1.75.
    return 1.0f + fromCentre * (fromCentre > 0.0f ? 3.0f : 1.0f);
}

} // namespace velvane
