#pragma once

// The four cards along the bottom of the window.

#include "editor/ModulatorFXView.h"

namespace velvane
{

class ChorusModulator final : public ModulatorFXView
{
public:
    ChorusModulator();
};

class PhaserModulator final : public ModulatorFXView
{
public:
    PhaserModulator();

private:
    float getMixFactor() const override { return secondKnob.getValue(); }
};

/** Its second knob shapes the wave. */
class ShapedModulator : public ModulatorFXView
{
protected:
    using ModulatorFXView::ModulatorFXView;

private:
    float getShapeFactor() const override;
};

class TremoloModulator final : public ShapedModulator
{
public:
    TremoloModulator();
};

class VibratoModulator final : public ShapedModulator
{
public:
    VibratoModulator();
};

} // namespace velvane
