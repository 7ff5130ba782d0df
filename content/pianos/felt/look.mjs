// Layers of felt, stitched one over another, under a pale moon.

import { grips, scales } from '../../art/knob.mjs';
import { look, sky } from '../../art/look.mjs';
import { circle, mix, moved, path, pen, radial, through, times, url } from '../../art/svg.mjs';

const night = '#221c2b';
const wool = '#f3e9dc';
const heather = '#5a4256';
const plum = '#3b2a38';

/** A sheet with a soft shadow behind its edge and a row of stitches inside it. */
function sheet(edge, closing, inward, fill) {
    const thread = { ...pen(mix(fill, wool, 0.6), 1.2, 0.8), strokeDasharray: '5 5' };
    return [
        times(7, (i) => path(edge, pen(night, 2 + 3.5 * i, 0.045))),
        path(`${edge}${closing}Z`, { fill }),
        path(edge, pen(mix(fill, wool, 0.2), 1.2)),
        moved(...inward, path(edge, thread)),
    ];
}

function fold(level, swing, wavelength, phase, fill) {
    const edge = times(131, (i) => {
        const x = 8 * i - 8;
        const turn = 2 * Math.PI * x / wavelength + phase;
        return [x, level + swing * (Math.sin(turn) + 0.25 * Math.sin(2.1 * turn + 1))];
    });
    return sheet(through(edge), 'V320H-8', [0, 7], fill);
}

const corner = (reach, fill) => moved(1024, 0, sheet(
    `M${-reach} -10C${10 - reach} ${reach * 0.45} ${-reach * 0.4} ${reach * 0.3} 10 ${reach * 0.62}`,
    'V-10', [4, -6], fill));

const moon = [
    radial('halo', [[0.2, wool, 0.22], [1, wool, 0]]),
    circle(170, 124, 190, { fill: url('halo') }),
    circle(171, 127, 51, { opacity: 0.15 }),
    circle(170, 124, 50, { fill: '#eedfc9' }),
    circle(170, 124, 43.7, { ...pen('#b99c8c', 1.2), strokeDasharray: '5 4.8' }),
];

export default look({
    name: 'Felt',
    character: 'Dark, soft and close',
    band: '#d3c3b2',
    plate: '#4a3546',
    lettering: wool,
    captions: plum,
    floor: night,
    glimpseX: 310,
    backdrop: [
        sky('#1d1926', '#4b3c56'),
        moon,
        fold(134, 24, 620, 0.1, '#4c3f5c'),
        fold(168, 24, 540, 3.6, '#6a4f6b'),
        fold(202, 21, 660, 1.1, '#8f6476'),
    ],
    foreground: {
        top: 196,
        drawing: [fold(234, 15, 500, 4.4, '#b5827f'), fold(263, 9, 580, 1.6, '#5b4259')],
    },
    edge: { left: 744, drawing: [corner(255, '#40344f'), corner(200, '#2e263b')] },
    controls: {
        all: {
            grip: grips.dimpled, scale: scales.dots, skirt: heather, faceShare: 0.86, pointer: wool,
            marks: plum,
        },
        Output: { type: 'slider_horizontal', cap: heather, pointer: wool, marks: plum },
    },
});
