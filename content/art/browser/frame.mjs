// The preset browser's frame, in nine tiles, and the captions over its lists and its name field.

import { colours, moved, rect, svg, text, times } from '../svg.mjs';

const tile = 16;
const shadow = 11;
const radius = 3;

/** A rounded square that reaches this far beyond the edge of the frame. */
const ring = (reach, more) =>
    rect(shadow - reach, shadow - reach, 3 * tile - 2 * (shadow - reach), 3 * tile - 2 * (shadow - reach),
        radius + reach, more);

// The shadow is stacked, not blurred: it must not vary along an edge, because the edges are stretched.
const frame = [
    times(2 * shadow, (i, t) => ring((i + 1) / 2, { fill: '#000000', fillOpacity: 0.06 * (1 - t) ** 1.5 })),
    ring(0, { fill: '#48484a' }),
    ring(-1, { fill: '#1c1c1d' }),
];

const tiles = [
    ['top_left', 'top', 'top_right'],
    ['left', 'centre', 'right'],
    ['bottom_left', 'bottom', 'bottom_right'],
].flatMap((names, row) =>
    names.map((name, column) => [`frame_${name}.png`, svg(tile, tile, moved(-column * tile, -row * tile, frame))]));

const caption = (words, width) =>
    svg(width, 7, text(words, -0.4, 6.5, 8.1, { fontWeight: 700, fill: colours.amber }));

export default {
    ...Object.fromEntries(tiles),
    'caption_banks.png': caption('BANK', 41),
    'caption_presets.png': caption('PRESET', 30),
    'caption_name.png': caption('NAME', 53),
};
