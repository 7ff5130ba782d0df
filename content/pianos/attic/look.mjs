// Daylight through a round window, dust in the beam, and a row of keys that no longer lie level.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import {
    across, circle, darker, gradient, group, line, mix, moved, path, pen, polar, radial, rect, seeded, times,
    url,
} from '../../art/svg.mjs';

const daylight = '#ffe2ad';
const ivory = '#efe3c8';
const timber = '#21160f';
const random = seeded(41);
const pane = [170, 122];

const board = (i) => [
    rect(46 * i, 0, 46, 283, 0, { fill: '#8a6240', opacity: 0.1 * random() }),
    rect(46 * i, 0, 1.2, 283, 0, { opacity: 0.3 }),
];

const rafter = (x1, y1, x2, y2, width) => [
    line(x1, y1 + 5, x2, y2 + 5, pen('#000', width + 4, 0.18)),
    line(x1, y1 + 1.5, x2, y2 + 1.5, pen('#7a5636', width)),
    line(x1, y1, x2, y2, pen(timber, width)),
];

const roundWindow = moved(...pane,
    radial('glare', [[0.15, daylight, 0.45], [1, daylight, 0]]),
    gradient('glass', ['#cfe2df', '#fff3d2', '#ffd48a']),
    circle(0, 0, 190, { fill: url('glare') }),
    circle(0, 0, 56, { fill: timber, stroke: '#7a5636', strokeWidth: 1.5 }),
    circle(0, 0, 48, { fill: url('glass') }),
    times(8, (i) => line(...polar(16, 45 * i + 6), ...polar(50, 45 * i + 6), pen(timber, i % 2 ? 1.6 : 3.2))),
    circle(0, 0, 16, pen(timber, 3)));

const shaft = (degrees, spread) => group({ transform: `translate(${pane}) rotate(${degrees})` },
    path(`M0 ${-spread}L620 ${-2.6 * spread}V${2.6 * spread}L0 ${spread}Z`, { fill: url('shaft') }));

function mote() {
    const distance = 70 + 430 * random();
    const [x, y] = polar(distance, 92 + 34 * random());
    return circle(pane[0] + x, pane[1] + y, 0.5 + 2 * random() ** 5,
        { fill: daylight, opacity: 0.25 + 0.6 * random() });
}

/** Keys stand on end, each at its own height and tilt, and are brightest where the beam falls. */
function key(i, sharp) {
    const x = 27 * i + (sharp ? 13.5 : 0);
    const light = Math.exp(-(((x - 420) / 260) ** 2));
    const top = (sharp ? 252 : 224) + (sharp ? 9 : 20) * random();
    const fill = sharp ? '#1b1410' : mix('#7d684c', ivory, 0.75 * light + 0.25 * random());
    const width = sharp ? 15 : 25;
    return group({ transform: `translate(${x} 290) rotate(${6 * random() - 3}) translate(0 -290)` },
        rect(-width / 2 - 1, top - 1, width + 2, 70, 3.5, { fill: darker(fill, 0.7) }),
        rect(-width / 2, top, width, 70, 2.5, { fill }),
        rect(-width / 2 + 1.5, top + 1, width - 3, 1.2, 0.6, { fill: '#fff', opacity: 0.25 }));
}

export default look({
    name: 'Attic',
    character: 'Out of true, well loved',
    band: '#3f5868',
    plate: '#283a46',
    lettering: '#f5ecd7',
    floor: '#19110c',
    glimpseX: 310,
    backdrop: [
        sky('#1c130e', '#3f2b1c'),
        times(23, board),
        gradient('shaft', [[0, daylight, 0.17], [1, daylight, 0]], across),
        rafter(-40, 170, 170, -20, 24),
        rafter(190, -30, 760, 290, 24),
        [[13, 24], [19, 46], [20, 30], [26, 20]].map((beam) => shaft(...beam)),
        roundWindow,
        times(170, mote),
    ],
    foreground: {
        top: 220,
        drawing: [
            times(39, (i) => key(i, false)),
            times(39, (i) => i % 7 !== 2 && i % 7 !== 6 && key(i, true)),
            gradient('shade', [[0, '#000', 0], [1, '#000', 0.45]]),
            rect(0, 262, 1024, 21, 0, { fill: url('shade') }),
        ],
    },
    edge: {
        left: 704,
        drawing: [
            rafter(730, -20, 1060, 166, 22),
            line(858, 52, 862, 74, pen('#7a5636', 1.2)),
            radial('bulb', [[0, daylight, 0.55], [1, daylight, 0]]),
            circle(863.5, 87, 44, { fill: url('bulb') }),
            rect(858.5, 72, 7.5, 8, 1.5, { fill: '#a98445' }),
            circle(863.5, 87, 8, { fill: daylight }),
        ],
    },
    controls: {
        all: {
            grip: grips.knurled, scale: scales.ticks, skirt: '#9a7738', face: '#cba85e', pointer: timber,
            marks: ivory,
        },
    },
});
