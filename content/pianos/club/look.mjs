// A stage after midnight: a halftone spotlight, a wall of level lamps and two neon tubes.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import {
    circle, gradient, mix, path, pen, radial, rect, seeded, through, times, url,
} from '../../art/svg.mjs';

const pink = '#ff3d7f';
const orange = '#ff9a3c';
const chalk = '#f6eef2';
const random = seeded(11);

function halftoneDot(column, row) {
    const [x, y] = [6 + 11 * column + 5.5 * (row % 2), 52 + 9.5 * row];
    const radius = 5.3 * (1 - (Math.hypot(x - 250, y - 262) / 215) ** 2.2);
    return radius > 0.4 && circle(x, y, radius, { fill: mix(pink, orange, Math.min(1, (y - 52) / 190)) });
}

const beam = (x, footX, spread) =>
    path(`${through([[x - 5, -10], [x + 5, -10], [footX + spread, 283], [footX - spread, 283]])}Z`,
        { fill: url('beam') });

function lampColumn(i) {
    const count = Math.round(5.5 + 3 * Math.sin(i / 4.3 + 2.2) + 3 * random());
    const x = 16 * i;
    return [
        rect(x, 280 - 6 * count, 16, 6 * count + 4, 0, { fill: '#130a18' }),
        times(count, (lamp) => rect(x + 2, 277 - 6 * lamp, 12, 3.5, 1,
            lamp === count - 1 ? { fill: '#ffd9e6' } : { fill: mix('#4a1a66', pink, lamp / 11) })),
    ];
}

const neon = (d, colour) => [
    [[13, 0.05], [8, 0.08], [4.5, 0.25]].map(([width, opacity]) => path(d, pen(colour, width, opacity))),
    path(d, pen(mix(colour, '#ffffff', 0.55), 1.8)),
];

/** A burst of tone that settles, below the logo, to a line. */
const bark = (size, phase) => through(times(140, (i) => {
    const x = 2 * i;
    const level = 62 + 34 / (1 + Math.exp((150 - x) / 16));
    return [754 + x, level + size * 32 * Math.exp(-(((x - 72) / 46) ** 2)) * Math.sin(x / 7 + phase)];
}));

const fader = { type: 'slider_vertical', cap: '#ece6ea', pointer: '#d61f5e', marks: chalk };

export default look({
    name: 'Club',
    character: 'Forward, with a bark',
    band: '#2e2934',
    plate: '#18141c',
    lettering: chalk,
    floor: '#130a18',
    glimpseX: 340,
    backdrop: [
        sky('#120818', '#3c1140'),
        radial('haze', [[0, pink, 0.4], [1, pink, 0]]),
        gradient('beam', [[0, '#b58cff', 0.3], [1, '#b58cff', 0.02]]),
        circle(250, 262, 340, { fill: url('haze') }),
        beam(330, 560, 70),
        beam(700, 470, 60),
        beam(700, 860, 80),
        times(25, (row) => times(46, (column) => halftoneDot(column, row))),
    ],
    foreground: { top: 204, drawing: times(64, lampColumn) },
    edge: {
        left: 744,
        drawing: [neon(bark(0.72, Math.PI), '#9a6bff'), neon(bark(1, 0), pink)],
    },
    controls: {
        Bass: fader,
        Treble: fader,
        Drive: { ...fader, cap: '#e62a6b', pointer: chalk },
        Output: {
            grip: grips.knurled, scale: scales.ticks, skirt: '#1b191e', face: '#c9c6cc', faceShare: 0.78,
            pointer: '#d61f5e', marks: chalk,
        },
    },
});
