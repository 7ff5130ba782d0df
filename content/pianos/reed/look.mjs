// A low sun, cut by slots, behind a reed bed.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import {
    circle, clip, gradient, group, mix, path, pen, radial, rect, seeded, times, url,
} from '../../art/svg.mjs';

const mustard = '#f2c14b';
const straw = '#f7f0d2';
const marsh = '#111c14';
const random = seeded(23);

function blade(x, height, bend, width, fill) {
    const up = `q${bend * 0.1} ${-height * 0.65} ${bend + width} ${-height}`;
    const down = `Q${x + width + bend * 0.15} ${285 - height * 0.6} ${x + width} 285`;
    return path(`M${x - width} 285${up}${down}Z`, { fill });
}

const bed = (count, height, fill) =>
    times(count, (_, t) =>
        blade(1024 * t + 8 * random(), height * (0.35 + 0.65 * random()), 46 * random() - 14, 2.2, fill));

function rush(x, height, bend, fill) {
    const degrees = Math.atan2(bend, height / 2) * 180 / Math.PI;
    return [
        path(`M${x} 285q0 ${-height / 2} ${bend} ${-height}`, pen(fill, 1.8)),
        group({ transform: `translate(${x + bend} ${285 - height}) rotate(${degrees})` },
            rect(-3.5, -28, 7, 32, 3.5, { fill }), rect(-0.6, -40, 1.2, 14, 0.6, { fill })),
        blade(x + 2, height * 0.7, -1.6 * bend, 3, fill),
    ];
}

// x, height, bend
const rushes = [
    [52, 150, 14], [96, 118, -10], [196, 128, 16], [372, 140, 20], [404, 100, -8], [508, 136, 18],
    [566, 108, 12],
];

const sun = [
    gradient('sun', ['#ffe79a', mustard, '#e0702a']),
    clip('slots', rect(0, 0, 1024, 156, 0),
        times(9, (i) => rect(0, 158 + 14.9 * i, 1024, 12.5 - 0.8 * i, 0))),
    circle(290, 196, 122, { fill: url('sun'), clipPath: url('slots') }),
];

export default look({
    name: 'Reed',
    character: 'Hollow, nasal, gritty',
    band: '#3c5a34',
    plate: '#263c22',
    lettering: straw,
    floor: marsh,
    glimpseX: 425,
    backdrop: [
        sky('#131e17', '#36401f', '#94702a'),
        radial('glow', [[0.3, mustard, 0.3], [1, mustard, 0]]),
        circle(290, 196, 300, { fill: url('glow') }),
        times(4, (i) => circle(290, 196, 142 + 26 * i + 5 * i * i, pen(mustard, 1, 0.22 - 0.05 * i))),
        sun,
        bed(150, 105, '#4d4d1f'),
        rushes.map((stand) => rush(...stand, '#1d2916')),
    ],
    foreground: { top: 204, drawing: [bed(170, 78, '#26331a'), bed(190, 48, marsh)] },
    edge: {
        left: 764,
        drawing: [[846, 200, -44], [868, 226, -30], [890, 188, -16], [906, 214, 6]]
            .map((stand, i) => rush(...stand, mix('#58622a', '#9a8a36', (i % 3) / 2))),
    },
    controls: {
        all: {
            grip: grips.beaked, scale: scales.dots, skirt: '#1f211c', faceShare: 0.84, cap: '#ecdca8',
            pointer: '#263c22', marks: straw,
        },
    },
});
