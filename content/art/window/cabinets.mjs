// Five kinds of cabinet, each in mono and in stereo. All stand on the line y = 0 and are centred on x = 0.

import {
    blur, circle, colours, darker, element, ellipse, gradient, lighter, line, moved, path, pen, radial, rect,
    svg, times, url,
} from '../svg.mjs';

const chrome = '#c9c8c4';

/** So many things side by side, centred. */
const row = (count, pitch, y, make) => times(count, (i) => moved((i - (count - 1) / 2) * pitch, y, make(i)));

function speaker(r, cone = '#2b2a2c') {
    const id = `cone${cone.slice(1)}`;
    return [
        gradient(id, [darker(cone, 0.45), lighter(cone, 0.16)]),
        radial('dome', ['#8b8a8c', '#222124'], { fx: 0.35, fy: 0.25 }),
        circle(0, 0, r, { fill: '#0f0e10', stroke: chrome, strokeWidth: 0.6, strokeOpacity: 0.55 }),
        circle(0, 0, r * 0.84, { fill: url(id) }),
        [0.52, 0.68].map((share) => circle(0, 0, r * share, pen('#000', 0.5, 0.25))),
        circle(0, 0, r * 0.3, { fill: url('dome') }),
    ];
}

/** A box on feet; what is inside it is placed from the middle of its top edge. */
function box(width, height, radius, fill, ...inside) {
    const x = -width / 2;
    return [
        gradient('shell', [lighter(fill, 0.12), fill, darker(fill, 0.2)]),
        blur('floor', 1),
        ellipse(0, -0.5, width / 2 + 2, 1.5, { opacity: 0.5, filter: url('floor') }),
        row(2, width - 12, -3, () => rect(-3, 0, 6, 3, 1, { fill: '#111' })),
        moved(0, -2 - height,
            rect(x - 0.5, -0.5, width + 1, height + 1, radius + 0.5, { opacity: 0.45 }),
            rect(x, 0, width, height, radius, { fill: url('shell') }),
            rect(x + 0.4, 0.4, width - 0.8, height - 0.8, radius, pen('#fff', 0.8, 0.28)),
            inside),
    ];
}

/** Grille cloth with its piping, over the speakers that show through it. */
const cloth = (width, y, height, fill, piping, speakers) => [
    element('pattern', { id: 'weave', width: 1.5, height: 1.5, patternUnits: 'userSpaceOnUse' },
        rect(0, 0, 1.5, 0.5, 0, { fill: lighter(fill, 0.3) }), rect(0, 0, 0.5, 1.5, 0, { fill })),
    rect(-width / 2, y, width, height, 2, { fill: darker(fill, 0.15) }),
    speakers,
    rect(-width / 2, y, width, height, 2,
        { fill: url('weave'), fillOpacity: 0.3, stroke: piping, strokeWidth: 0.8 }),
];

const handle = (stroke) => path('M-11 0q1-3.4 5-3.4H6q4 0 5 3.4', pen(stroke, 2));
const pilotLamp = (x, y) => circle(x, y, 1.3, { fill: colours.amber });

function small(count) {
    const width = 18 + 32 * count;
    return box(width, 41, 5, '#cfa85e',
        handle('#3a2416'),
        cloth(width - 9, 5, 31.5, '#6b4028', '#efd9a4', row(count, 33, 20.7, () => speaker(13))));
}

function medium(count) {
    const width = 26 + 38 * count;
    return box(width, 51, 3.5, '#232226',
        handle(chrome),
        rect(3.5 - width / 2, 3, width - 7, 7.5, 1, { fill: chrome }),
        row(2 + 3 * count, 9, 6.75, () => circle(0, 0, 2, { fill: '#19181b' })),
        pilotLamp(width / 2 - 7.5, 6.75),
        cloth(width - 8, 12.5, 35, '#8e8c86', '#e4e1d8', row(count, 44, 30, () => speaker(15))));
}

function large(count) {
    const width = 40 + 46 * count;
    const corner = (x, y) => circle(x * (width / 2 - 2.2), 28.5 + y * 26.3, 2.2, { fill: chrome });
    return box(width, 57, 3, '#1c1b1e',
        cloth(width - 9, 4.5, 48, '#4a4038', '#d2b06a', row(count, 60, 28.5, () => speaker(22))),
        [-1, 1].map((x) => [corner(x, -1), corner(x, 1)]));
}

const hifi = (count) => row(count, 54, 0, () => box(36, 57, 2, '#8a5632',
    rect(-15, 3, 30, 51, 1, { fill: '#1d1c1f' }),
    moved(0, 12, speaker(5, '#9a9894')),
    moved(0, 32.5, speaker(12.5, '#e6e0d0')),
    rect(-8, 48, 16, 2.6, 1.3, { fill: '#000' })));

function toy(count) {
    const width = 26 + 28 * count;
    const grille = (x) => moved(x, 16,
        circle(0, 0, 11.5, { fill: colours.cream }),
        times(5, (i) => {
            const [y, reach] = [3.6 * (i - 2), [4, 7, 8, 7, 4][i]];
            return line(-reach, y, reach, y, pen('#3c6a66', 1.5));
        }));
    const dial = (x) => moved(x, 0,
        rect(-7, 6, 14, 7, 2, { fill: colours.cream }),
        line(2, 7, 2, 12, pen('#e2543e', 1)),
        circle(0, 22, 4.5, { fill: '#e2543e' }),
        line(0, 22, 2, 19.5, pen(colours.cream, 1)));
    return box(width, 32, 9, '#72c7b8',
        line(width / 2 - 12, 0, width / 2 - 26, -18, pen(chrome, 1.2)),
        circle(width / 2 - 26, -18, 2, { fill: '#e2543e' }),
        count === 1 ? [grille(-10), dial(14)] : [grille(-24), dial(0), grille(24)]);
}

export default Object.fromEntries(Object.entries({ sm: small, md: medium, lg: large, hifi, toy }).flatMap(
    ([size, draw]) => ['mono', 'stereo'].map((variant, i) =>
        [`cab_${size}_${variant}.png`, svg(140, 66, moved(70, 63.5, draw(i + 1)))])));
