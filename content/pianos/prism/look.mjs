// Glass: tall crystals, a field of facets, and light fanned out into its colours.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import {
    across, circle, gradient, group, mix, path, pen, radial, seeded, through, times, url,
} from '../../art/svg.mjs';

const ice = '#e9f8ff';
const cyan = '#7fe3f5';
const spectrum = ['#ff7fb0', '#ffb878', '#f4ef8e', '#86f0c0', cyan, '#8fa2ff', '#c490ff'];
const random = seeded(5);

const polygon = (points, more) => path(`${through(points)}Z`, more);

function crystal([x, height, width, lean, hue], i) {
    const [ridge, shoulder] = [width * 0.2, -height + width * 1.3];
    const [tip, middle] = [[0, -height], [ridge, shoulder + width * 0.45]];
    const [left, right] = [[-width, shoulder], [width, shoulder]];
    const glint = pen(ice, 0.8, 0.55);
    return group({ transform: `translate(${x} 300) rotate(${lean})` },
        gradient(`lit${i}`, [[0, mix(spectrum[hue], ice, 0.3), 0.8], [1, '#6f7dff', 0.12]]),
        gradient(`dim${i}`, [[0, spectrum[(hue + 1) % 7], 0.42], [1, '#2b2a80', 0.3]]),
        polygon([left, middle, [ridge, 0], [-width, 0]], { ...glint, fill: url(`lit${i}`) }),
        polygon([middle, right, [width, 0], [ridge, 0]], { ...glint, fill: url(`dim${i}`) }),
        polygon([tip, left, middle], { ...glint, fill: ice, fillOpacity: 0.8 }),
        polygon([tip, middle, right], { ...glint, fill: spectrum[hue], fillOpacity: 0.55 }));
}

// x, height, half width, lean in degrees, place in the spectrum
const crystals = [
    [70, 130, 17, -24, 5], [330, 170, 20, 27, 6], [130, 195, 24, -14, 6], [275, 205, 24, 13, 4],
    [200, 240, 32, -2, 4], [165, 120, 17, -28, 0], [245, 135, 19, 22, 3], [400, 105, 15, 34, 0],
    [490, 100, 14, -16, 4], [525, 150, 19, 5, 5], [560, 92, 13, 24, 6], [20, 90, 12, -8, 4],
];

function sparkle() {
    const [x, y, r] = [940 * random(), 62 + 130 * random(), 1.5 + 5 * random() ** 3];
    return path(`M${x} ${y - r}q0 ${r} ${r} ${r}q${-r} 0 ${-r} ${r}q0 ${-r} ${-r} ${-r}q${r} 0 ${r} ${-r}`,
        { fill: ice, opacity: 0.3 + r / 10 });
}

function facets() {
    const points = times(48, (i) => [23 * i - 28 + 10 * random(), i % 2 ? 283 : 232 + 34 * random()]);
    return points.slice(2).map((point, i) => polygon([points[i], points[i + 1], point],
        { ...pen(cyan, 0.6, 0.4), fill: mix('#171650', i % 2 ? '#4a7fd0' : '#40349a', random()) }));
}

const ray = (colour, i) => [
    gradient(`ray${i}`, [[0, colour, 0], [1, colour, 0.7]], across),
    polygon([[1030, 100], [704, 4 + 15 * i], [704, 19 + 15 * i]], { fill: url(`ray${i}`) }),
];

export default look({
    name: 'Prism',
    character: 'Glassy, with a bell in it',
    band: '#1b6680',
    plate: '#11455a',
    lettering: ice,
    floor: '#110f2b',
    glimpseX: 320,
    backdrop: [
        sky('#12102e', '#322c7c'),
        radial('glow', [[0, cyan, 0.36], [1, '#8f7bff', 0]]),
        circle(220, 250, 330, { fill: url('glow') }),
        times(46, sparkle),
        crystals.map(crystal),
    ],
    foreground: { top: 230, drawing: facets() },
    edge: { left: 704, drawing: spectrum.map(ray) },
    controls: {
        all: {
            grip: grips.lit, scale: scales.fine, skirt: '#aebfc9', face: '#1a1d2b', faceShare: 0.91,
            pointer: cyan, marks: ice,
        },
    },
});
