// Brass tone bars by lamplight, with a row of copper pickups at their feet.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import {
    across, circle, gradient, line, mix, moved, path, pen, radial, rect, through, times, url,
} from '../../art/svg.mjs';

const dusk = '#1d4147';
const brass = '#dba54a';
const cream = '#f8efdd';
const pitch = 24;
const count = 43;

function toneBar(i) {
    const top = 236 - 168 * Math.exp(-i / 13);
    const shade = (colour) => mix(colour, dusk, 0.52 * (1 - Math.exp(-i / 20)));
    const tineTop = top + (283 - top) * 0.2;
    const spring = tineTop + (240 - tineTop) * (0.25 + 0.07 * Math.sin(i * 2.4));
    return moved(18 + pitch * i, 0,
        gradient(`bar${i}`, [[0, shade('#a06f26')], [0.22, shade('#ffe3a0')], [0.45, shade(brass)],
            [1, shade('#7d521b')]], across),
        rect(3, top + 4, 13, 290 - top, 6.5, { opacity: 0.22 }),
        rect(0, top, 13, 290 - top, 6.5, { fill: url(`bar${i}`) }),
        circle(6.5, top + 8, 2, { fill: shade('#5a3a12') }),
        line(18.5, tineTop, 18.5, 283, pen(shade('#cfd6d0'), 1, 0.7)),
        times(4, (turn) =>
            line(16.6, spring + 2 * turn, 20.4, spring + 2 * turn - 0.8, pen(shade('#f3dfae'), 1.1))));
}

/** A struck note that dies away across the room. */
const shimmer = (_, t) => path(through(times(342, (i) => {
    const x = 3 * i;
    return [x, 128 + (18 + 40 * t) * Math.exp(-x / 520) * Math.sin(x / 46 - 1.1 * t + 2.4)];
})), pen(url('shimmer'), 0.9, 0.5 - 0.3 * t));

const pickup = (i) => moved(12.5 + pitch * i, 268,
    rect(-1.5, -4, 3, 4, 1, { fill: '#8e9794' }),
    rect(-6, 0, 12, 12, 0, { fill: url('coil') }),
    times(5, (turn) => rect(-6, 2.5 + 2 * turn, 12, 0.5, 0, { opacity: 0.3 })),
    rect(-7.5, -0.5, 15, 2, 1, { fill: '#0b1719' }));

export default look({
    name: 'Parlour',
    character: 'Round, warm, a little worn',
    band: '#8a3524',
    plate: '#5f2318',
    lettering: cream,
    floor: '#0f2125',
    glimpseX: 310,
    backdrop: [
        sky('#0e1f24', dusk),
        gradient('shimmer', [[0, brass, 0], [0.3, brass], [0.75, brass, 0.3], [1, brass, 0]], across),
        radial('lamp', [[0, '#5fc0ae', 0.4], [0.5, '#3f9d96', 0.14], [1, '#3f9d96', 0]]),
        circle(300, 280, 420, { fill: url('lamp') }),
        times(9, shimmer),
        times(count, toneBar),
    ],
    foreground: {
        top: 236,
        drawing: [
            gradient('shade', [[0, '#081417', 0], [1, '#081417', 0.85]]),
            gradient('coil', [[0, '#5c2a14'], [0.3, '#d9854a'], [1, '#4a200f']], across),
            rect(0, 236, 1024, 47, 0, { fill: url('shade') }),
            times(count, pickup),
            rect(0, 279, 1024, 4, 0, { fill: '#0b1719' }),
        ],
    },
    edge: {
        left: 764,
        drawing: times(9, (i, t) => circle(971.5, 35, 62 + 18 * i, pen(brass, 1, 0.26 - 0.23 * t))),
    },
    controls: {
        all: {
            grip: grips.fluted, scale: scales.ticks, skirt: '#ddd0b4', face: '#eee4cd', faceShare: 0.68,
            pointer: '#8a3524', marks: cream,
        },
    },
});
