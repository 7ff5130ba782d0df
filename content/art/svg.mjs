// What every drawing shares: the house colours, and functions that return SVG. Lengths are in window pixels.
//
//     svg(24, 24, circle(12, 12, 11, { fill: colours.amber }), text('A', 12, 16, 12, { anchor: 'middle' }))
//
// Attributes are written in camel case (strokeWidth). Children may be nested arrays; false ones are left out.

export const colours = {
    paper: '#f1ede4',
    cream: '#fbf9f3',
    white: '#fefefe',
    rule: '#d9d4c7',
    pencil: '#57544d',
    ink: '#24262b',
    coal: '#141317',
    amber: '#f0a63c',
};

const flatten = (children) => children.flat(Infinity).filter(Boolean).join('');
const hyphenate = (name) => name.replace(/^(stroke|fill|stop|flood|font|text|letter|clip)([A-Z])/,
    (_, head, letter) => `${head}-${letter.toLowerCase()}`);

export function element(tag, attributes, ...children) {
    const written = Object.entries(attributes).map(([name, value]) => ` ${hyphenate(name)}="${value}"`);
    return `<${tag}${written.join('')}>${flatten(children)}</${tag}>`;
}

export const svg = (width, height, ...children) =>
    element('svg', { xmlns: 'http://www.w3.org/2000/svg', width, height }, children);
export const group = (attributes, ...children) => element('g', attributes, children);
export const moved = (x, y, ...children) => group({ transform: `translate(${x} ${y})` }, children);
export const rect = (x, y, width, height, rx, more) => element('rect', { x, y, width, height, rx, ...more });
export const circle = (cx, cy, r, more) => element('circle', { cx, cy, r, ...more });
export const ellipse = (cx, cy, rx, ry, more) => element('ellipse', { cx, cy, rx, ry, ...more });
export const path = (d, more) => element('path', { d, ...more });
export const line = (x1, y1, x2, y2, more) => element('line', { x1, y1, x2, y2, ...more });

/** The attributes of an unfilled shape with round ends and corners. */
export const pen = (stroke, strokeWidth, strokeOpacity = 1) =>
    ({ fill: 'none', stroke, strokeWidth, strokeOpacity, strokeLinecap: 'round', strokeLinejoin: 'round' });

/** Overpass, with its baseline at y. */
export const text = (words, x, y, fontSize, { anchor = 'start', ...more } = {}) =>
    element('text', { x, y, fontSize, fontFamily: 'Overpass', textAnchor: anchor, ...more }, words);
/** Unbounded, with its baseline at y. */
export const title = (words, x, y, fontSize, more) =>
    text(words, x, y, fontSize, { fontFamily: 'Unbounded', fontWeight: 600, ...more });

/** A stop is a colour, or [offset, colour, opacity]; bare colours are spaced evenly. */
const stopsOf = (stops) => stops.map((stop, i) => {
    const [offset, stopColor, stopOpacity = 1] = Array.isArray(stop) ? stop : [i / (stops.length - 1), stop];
    return element('stop', { offset, stopColor, stopOpacity });
});
export const url = (id) => `url(#${id})`;
export const across = { x2: 1, y2: 0 };
/** Runs downwards unless told otherwise. */
export const gradient = (id, stops, more) =>
    element('linearGradient', { id, x2: 0, y2: 1, ...more }, stopsOf(stops));
export const radial = (id, stops, more) => element('radialGradient', { id, ...more }, stopsOf(stops));
export const clip = (id, ...children) => element('clipPath', { id }, children);
export const blur = (id, stdDeviation) =>
    element('filter', { id, x: -0.5, y: -0.5, width: 2, height: 2 },
        element('feGaussianBlur', { stdDeviation }));

/** The colour that lies the given share of the way between two "#rrggbb" colours. */
export function mix(from, to, share) {
    const channel = (colour, i) => parseInt(colour.slice(1 + 2 * i, 3 + 2 * i), 16);
    const mixed = times(3, (i) => Math.round(channel(from, i) * (1 - share) + channel(to, i) * share));
    return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}
export const lighter = (colour, share) => mix(colour, '#ffffff', share);
export const darker = (colour, share) => mix(colour, '#000000', share);

/** Calls make(i, t) for each i below count, with t running from 0 to 1. */
export const times = (count, make) =>
    Array.from({ length: count }, (_, i) => make(i, count > 1 ? i / (count - 1) : 0));
/** The path data of straight lines through [x, y] points. */
export const through = (points) => `M${points.map(([x, y]) => `${x.toFixed(2)} ${y.toFixed(2)}`).join('L')}`;
/** The point at that distance from the origin, so many degrees clockwise from straight up. */
export const polar = (radius, degrees) =>
    [radius * Math.sin(degrees * Math.PI / 180), -radius * Math.cos(degrees * Math.PI / 180)];

/** A source of numbers in 0..1 that is the same on every build. */
export function seeded(seed) {
    return () => (seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0) / 2 ** 32;
}
