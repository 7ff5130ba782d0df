// The one drawing of a knob. The front picture turns, so it holds the pointer and what is round about it;
// light, shadow and the scale stay in the back picture, which is centred on the knob and may be larger than
// it.

import {
    across, blur, circle, darker, gradient, group, lighter, line, moved, path, pen, polar, radial, svg, times,
    url,
} from './svg.mjs';

const sweepDegrees = 270;
const backMargin = 8;

const scaleAngle = (t) => (t - 0.5) * sweepDegrees;
const spoke = (from, to, degrees, more) => line(...polar(from, degrees), ...polar(to, degrees), more);
const around = (count, make) => times(count, (i) => make(i * 360 / count));

/** The marks round a knob whose skirt has the radius r. */
export const scales = {
    ticks: (r, colour) => times(11, (i, t) => {
        const major = i % 5 === 0;
        return spoke(r + 3, r + (major ? 3 + r / 7 : 3 + r / 12), scaleAngle(t),
            pen(colour, major ? 1.3 : 1, major ? 0.95 : 0.6));
    }),
    dots: (r, colour) => times(11, (i, t) =>
        circle(...polar(r + 5, scaleAngle(t)), i % 5 ? 0.9 : 1.5,
            { fill: colour, opacity: i % 5 ? 0.6 : 0.95 })),
    fine: (r, colour) => times(41, (i, t) =>
        spoke(r + 3.5, r + (i % 10 ? 5.5 : 7.5), scaleAngle(t), pen(colour, 0.8, i % 10 ? 0.55 : 1))),
};

const needle = (from, to, width, colour) => spoke(from, to, 0, pen(colour, width));

/** What turns. Each takes the skirt's radius and the knob's colours. */
export const grips = {
    plain: (r, { pointer }) => needle(r * 0.3, r * 0.92, r / 9, pointer),

    // The colour is on the front, so that it fades with the knob when that is switched off.
    capped: (r, { cap, pointer }) => [
        radial('cap', [[0, lighter(cap, 0.1)], [0.85, cap], [1, darker(cap, 0.2)]]),
        circle(0, 0, r - 2, { fill: url('cap') }),
        needle(r * 0.25, r - 4, r / 7, pointer),
    ],

    fluted: (r, { pointer }) => [
        around(12, (degrees) => circle(...polar(r * 0.86, degrees + 15), r * 0.1, { opacity: 0.16 })),
        needle(r * 0.2, r * 0.93, r / 10, pointer),
    ],

    knurled: (r, { pointer }) => [
        around(48, (degrees) => spoke(r * 0.86, r * 0.98, degrees, pen('#000', r / 26, 0.4))),
        times(5, (i) => circle(0, 0, r * (0.12 + 0.13 * i), pen('#000', 0.4, 0.1))),
        needle(r * 0.2, r * 0.68, r / 9, pointer),
    ],

    dimpled: (r, { pointer }) => circle(...polar(r * 0.52, 0), r * 0.13, { fill: pointer }),

    lit: (r, { pointer }) => [
        blur('glow', 1.6),
        group({ filter: url('glow') }, circle(0, -r * 0.62, r * 0.16, { fill: pointer, opacity: 0.7 })),
        circle(0, 0, r * 0.8, pen(pointer, 0.8, 0.55)),
        needle(r * 0.36, r * 0.8, r / 10, pointer),
    ],

    beaked: (r, { cap, pointer }) => {
        const outline = 'M-2-24.5Q0-26.5 2-24.5C4-14 9.5-9 9.5 0S6 12 5.5 20'
            + 'Q0 23-5.5 20C-6 12-9.5 9-9.5 0S-4-14-2-24.5Z';
        return group({ transform: `scale(${r / 25})` },
            blur('halo', 1.4),
            gradient('ridge', [darker(cap, 0.25), cap, lighter(cap, 0.4), cap, darker(cap, 0.25)], across),
            path(outline, { ...pen('#000', 3, 0.8), filter: url('halo') }),
            path(outline, { fill: url('ridge') }),
            needle(3, 23, 1.6, pointer));
    },
};

function body(r, { skirt, face = skirt, faceShare = 0.76 }) {
    return [
        blur('shadow', r / 11),
        gradient('skirt', [lighter(skirt, 0.22), skirt, darker(skirt, 0.32)]),
        gradient('rim', [[0, '#fff', 0.7], [0.45, '#fff', 0.05], [1, '#000', 0.3]]),
        gradient('face', [lighter(face, 0.2), darker(face, 0.12)], { x1: 0.2, x2: 0.8 }),
        circle(0, r / 7, r, { opacity: 0.45, filter: url('shadow') }),
        circle(0, 0, r + 0.5, { opacity: 0.3 }),
        circle(0, 0, r, { fill: url('skirt') }),
        circle(0, 0, r - 0.4, pen(url('rim'), 0.8)),
        circle(0, r / 12, r * faceShare, { opacity: 0.35, filter: url('shadow') }),
        circle(0, 0, r * faceShare, { fill: url('face') }),
        circle(0, 0, r * faceShare - 0.4, pen(url('rim'), 0.8)),
    ];
}

/** A knob's two pictures. The style has a grip, a scale and the colours skirt, pointer and marks. */
export function knob(size, radius, style) {
    const centred = (side, ...children) => svg(side, side, moved(side / 2, side / 2, children));
    return {
        front: centred(size, style.grip(radius, style)),
        back: centred(size + 2 * backMargin, style.scale(radius, style.marks), body(radius, style)),
    };
}
