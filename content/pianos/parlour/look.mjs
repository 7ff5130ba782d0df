// Brass tone bars by lamplight, with the hammers at rest before them.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import { across, circle, gradient, line, mix, moved, pen, radial, rect, times, url } from '../../art/svg.mjs';

const dusk = '#1d4147';
const brass = '#dba54a';
const cream = '#f8efdd';
const pitch = 24;
const count = 43;

function toneBar(i) {
    const top = 236 - 168 * Math.exp(-i / 13);
    const shade = (colour) => mix(colour, dusk, 0.62 * (1 - Math.exp(-i / 20)));
    const tineTop = top + (283 - top) * 0.2;
    const spring = tineTop + (240 - tineTop) * (0.25 + 0.07 * Math.sin(i * 2.4));
    return moved(18 + pitch * i, 0,
        gradient(`bar${i}`, [[0, shade('#a06f26')], [0.22, shade('#ffe3a0')], [0.45, shade(brass)], [1, shade('#7d521b')]], across),
        rect(3, top + 4, 13, 290 - top, 6.5, { opacity: 0.22 }),
        rect(0, top, 13, 290 - top, 6.5, { fill: url(`bar${i}`) }),
        circle(6.5, top + 8, 2, { fill: shade('#5a3a12') }),
        line(18.5, tineTop, 18.5, 283, pen(shade('#cfd6d0'), 1, 0.7)),
        times(4, (turn) => line(16.6, spring + 2 * turn, 20.4, spring + 2 * turn - 0.8, pen(shade('#f3dfae'), 1.1))));
}

const hammer = (i) => moved(36.5 + pitch * (i - 1), 0,
    rect(-2, 262, 4, 22, 0, { fill: '#5b3a22' }),
    rect(-6, 255, 14, 17, 5, { opacity: 0.3 }),
    rect(-7, 253, 14, 17, 5, { fill: url('hammer') }),
    rect(-3, 258, 6, 12, 2.5, { fill: '#a83c28' }));

export default look({
    name: 'Parlour',
    character: 'Round, warm, a little worn',
    band: '#8a3524',
    plate: '#5f2318',
    lettering: cream,
    floor: '#0f2125',
    glimpseX: 330,
    backdrop: [
        sky('#0e1f24', dusk),
        radial('lamp', [[0, '#f0b455', 0.34], [0.5, '#c9a45a', 0.1], [1, '#c9a45a', 0]]),
        circle(170, 270, 440, { fill: url('lamp') }),
        times(count, toneBar),
    ],
    foreground: {
        top: 236,
        drawing: [
            gradient('shade', [[0, '#081417', 0], [1, '#081417', 0.85]]),
            gradient('hammer', [cream, '#a99c80']),
            rect(0, 236, 1024, 47, 0, { fill: url('shade') }),
            times(count, hammer),
            rect(0, 278, 1024, 5, 0, { fill: '#3a1610' }),
        ],
    },
    edge: {
        left: 764,
        drawing: times(9, (i, t) => circle(971.5, 35, 62 + 18 * i, pen(brass, 1, 0.26 - 0.23 * t))),
    },
    controls: {
        all: { grip: grips.fluted, scale: scales.ticks, skirt: '#ddd0b4', face: '#eee4cd', faceShare: 0.68, pointer: '#8a3524', marks: cream },
    },
});
