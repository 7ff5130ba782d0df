// The knobs and faders of the effects.

import { faderCap } from '../fader.mjs';
import { grips, knob, scales } from '../knob.mjs';
import { colours, gradient, group, lighter, line, mix, path, pen, svg, times, url } from '../svg.mjs';
import { accents } from './accents.mjs';

function effectKnob(name, size = 36) {
    const cap = accents[name.split('_')[0]];
    const { front, back } = knob(size, size / 2 - 4.5, {
        grip: grips.capped, scale: scales.ticks, skirt: '#e9e6de', cap, pointer: colours.white,
        marks: colours.pencil,
    });
    return { [`knob_${name}_front.png`]: front, [`knob_${name}_back.png`]: back };
}

/** Bars that grow and deepen along x, about the line y = 0. */
const swell = (length, count, accent) => times(count, (_, t) => {
    const reach = 0.5 + 8 * t;
    return line(t * length, -reach, t * length, reach, pen(mix(colours.rule, accent, 0.35 + 0.65 * t), 3));
});

// The window hangs these pictures off the fader's corner; the offsets bring the bars under the cap's travel.
const levelTrack = (accent) => svg(114, 36, group({ transform: 'translate(4 25)' }, swell(106, 19, accent)));
const uprightLevelTrack = (accent) =>
    svg(26, 82, group({ transform: 'translate(13 80) rotate(-90)' }, swell(78, 14, accent)));

/** One of a pair that close to a single lozenge; each points outwards. */
const widthHandle = (accent, side) => svg(8, 16,
    gradient('handle', [lighter(accent, 0.15), accent]),
    group({ transform: side === 'l' ? 'translate(0 0)' : 'translate(8 0) scale(-1 1)' },
        path('M7.6 .5H5A4.5 4.5 0 0 0 .5 5v6A4.5 4.5 0 0 0 5 15.5h2.6Z', { fill: url('handle') }),
        path('M5.2 5.6 3.2 8l2 2.4', pen(colours.white, 1.1))));

const whiteCap = { cap: '#fbfaf6', pointer: colours.ink };

export default Object.assign(
    {
        'fdr_horiz_front.png': faderCap([18, 30], [13, 24], whiteCap),
        'fdr_front.png': faderCap([30, 18], [24, 13], whiteCap),
        'fdr_reverb_amount_back.png': levelTrack(accents.reverb),
        'fdr_room_mix_back.png': levelTrack(accents.room),
        'fdr_delay_amount_back.png': levelTrack(accents.delay),
        'fdr_delay_amount_vertical_back.png': uprightLevelTrack(accents.delay),
    },
    ...['room', 'delay'].flatMap((effect) => ['l', 'r'].map((side) =>
        ({ [`handle_width_${side}_${effect}.png`]: widthHandle(accents[effect], side) }))),
    ...['reverb_md', 'delay_md', 'chorus_width', 'phaser_mix', 'phaser_feedback', 'tremolo_width',
        'tremolo_shape', 'vibrato_width', 'vibrato_shape'].map((name) => effectKnob(name)),
    effectKnob('delay_sm', 28));
