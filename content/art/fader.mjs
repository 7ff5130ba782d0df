// The drawings of faders: one cap for all of them, and the tracks of those that a piano brings.

import {
    blur, darker, gradient, lighter, line, moved, path, pen, rect, svg, through, times, url,
} from './svg.mjs';

/** A cap of [width, height], centred in a picture of [width, height], with its line along its longer side. */
export function faderCap([pictureWidth, pictureHeight], [width, height], { cap, pointer }) {
    const [x, y] = [-width / 2, -height / 2];
    const [reachX, reachY] = width > height ? [width / 2 - 4.5, 0] : [0, height / 2 - 5.5];
    return svg(pictureWidth, pictureHeight, moved(pictureWidth / 2, pictureHeight / 2,
        blur('shadow', 0.9),
        gradient('cap', [lighter(cap, 0.3), cap, darker(cap, 0.16)]),
        rect(x, y + 1, width, height, 4, { opacity: 0.45, filter: url('shadow') }),
        rect(x - 0.5, y - 0.5, width + 1, height + 1, 4.5, { opacity: 0.22 }),
        rect(x, y, width, height, 4, { fill: url('cap') }),
        rect(x + 0.5, y + 0.5, width - 1, height - 1, 3.5, pen('#fff', 0.6, 0.35)),
        line(-reachX, -reachY, reachX, reachY, pen(pointer, 1.8))));
}

/** The two pictures of an upright fader that fills width x height. */
export function verticalFader(width, height, style) {
    const capHeight = 18;
    const travel = height - capHeight;
    const rung = (i, t) => [-1, 1].map((side) => {
        const y = 1 + t * (travel - 2);
        return line(side * 7, y, side * (i % 4 ? 12 : 19), y, pen(style.marks, 1, i % 4 ? 0.45 : 0.9));
    });
    return {
        front: faderCap([width, capHeight], [28, 13], style),
        back: svg(40, travel, moved(20, 0,
            times(9, rung),
            rect(-3, 0, 6, travel, 3, { fill: '#fff', opacity: 0.16 }),
            rect(-2.25, 0.5, 4.5, travel - 1.5, 2.25, { opacity: 0.85 }))),
    };
}

/** The two pictures of a level fader that fills width x height. */
export function horizontalFader(width, height, style) {
    const capWidth = 18;
    // The window stretches this track to twice its width, so it has no upright lines that would smear.
    const length = (width - capWidth) / 2;
    const wedge = (side) => path(`${through([[0, side * 7], [length, side * 7], [length, side * 12]])}Z`,
        { fill: style.marks, opacity: 0.7 });
    return {
        front: faderCap([capWidth, height], [14, 32], style),
        back: svg(length, 26, moved(0, 13,
            [-1, 1].map(wedge),
            rect(0, -1.5, length, 5, 1.25, { ry: 2.5, fill: '#fff', opacity: 0.35 }),
            rect(0, -2.5, length, 5, 1.25, { ry: 2.5, opacity: 0.8 }))),
    };
}
