// Makes a piano's pictures and its "index.json" from the description in its look.mjs. See docs/art.md.

import { horizontalFader, verticalFader } from './fader.mjs';
import { knob } from './knob.mjs';
import {
    across, circle, clip, colours, darker, gradient, group, lighter, moved, path, pen, rect, svg, text, title,
    url,
} from './svg.mjs';

const stage = { width: 1024, height: 576, bandTop: 283, bandBottom: 411 };

/** The sky's colours from the top down. The top stays dark: the logo and the version tag are light. */
export const sky = (...stops) => [
    gradient('sky', stops),
    rect(0, 0, stage.width, stage.bandBottom, 0, { fill: stops.at(-1) }),
    rect(0, 0, stage.width, stage.bandTop, 0, { fill: url('sky') }),
];

// The window fixes each control's top left corner. These sizes line up their centres and their captions.
const slots = {
    Bass: { top: 316, size: 62, radius: 25 },
    Treble: { top: 316, size: 62, radius: 25 },
    Drive: { top: 316, size: 62, radius: 25 },
    Output: { top: 306, size: 82, radius: 32 },
};
const captionTop = 386;
const faderFoot = 384;

/** Each kind gives its two pictures, its height, and the gap that the window leaves above its caption. */
const kinds = {
    knob: ({ size, radius }, style) => ({ ...knob(size, radius, style), height: size, gap: 4 }),
    slider_vertical: ({ top, size }, style) =>
        ({ ...verticalFader(size, faderFoot - top, style), height: faderFoot - top, gap: 2 }),
    slider_horizontal: ({ size }, style) => ({ ...horizontalFader(86, size, style), height: size, gap: 2 }),
};

function skins(controls) {
    const [index, pictures] = [{}, {}];
    for (const [name, slot] of Object.entries(slots)) {
        const { type = 'knob', ...style } = controls[name] ?? controls.all;
        const { front, back, height, gap } = kinds[type](slot, style);
        const stem = name.toLowerCase();
        index[name] = {
            type,
            front: `${stem}_front.png`,
            back: `${stem}_back.png`,
            titleOffsetY: 2 * (captionTop - slot.top - height - gap),
        };
        Object.assign(pictures, { [index[name].front]: front, [index[name].back]: back });
    }
    return { index, pictures };
}

/** The chooser's button: a plate sunk into the band. */
const nameplate = ({ name, character, plate, lettering }) => svg(228, 72,
    gradient('plate', [[0, darker(plate, 0.35)], [0.08, darker(plate, 0.08)], [1, plate]]),
    rect(0, 7, 228, 64, 12, { fill: '#fff', opacity: 0.2 }),
    rect(0, 6, 228, 64, 12, { fill: url('plate') }),
    title(name, 19, 37, 20, { fill: lettering }),
    text(character, 19.5, 55, 11, { fill: lettering, opacity: 0.85 }),
    path('M199 35.5l5.5 5.5 5.5-5.5', pen(lettering, 2)));

/** A row of the chooser: the name beside a glimpse of the backdrop. */
function menuTile({ name, character, plate, lettering, backdrop, foreground, glimpseX }, chosen) {
    const body = (more) => rect(3, 3, 222, 66, 7, more);
    return svg(228, 72,
        clip('tile', body()),
        gradient('veil', [[0.6, plate], [0.68, plate, 0.55], [0.8, plate, 0]], across),
        // The list has no frame of its own, so the rows join up into one.
        rect(0, 0, 228, 72, 0, { fill: colours.coal }),
        group({ clipPath: url('tile') },
            group({ transform: `translate(225 69) scale(0.29) translate(${-glimpseX} ${-stage.bandTop})` },
                backdrop, foreground.drawing),
            rect(0, 0, 228, 72, 0, { fill: url('veil') })),
        title(name, 16, 34, 17, { fill: chosen ? lighter(colours.amber, 0.25) : lettering }),
        text(character, 16.5, 51, 10.5, { fill: lettering }),
        chosen
            ? [body(pen(colours.amber, 2)), circle(210, 18, 8, { fill: colours.amber }),
                path('M206.3 18.2l2.6 2.6 4.8-5.2', pen(colours.ink, 1.8))]
            : rect(3.5, 3.5, 221, 65, 6.5, pen('#fff', 1, 0.18)));
}

const argb = (colour) => `ff${colour.slice(1)}`;

export function look(piano) {
    const { name, band, captions = piano.lettering, floor, backdrop, foreground, edge, controls } = piano;
    const { width, height, bandBottom } = stage;
    const ground = rect(0, bandBottom, width, height - bandBottom, 0, { fill: floor });
    const bandShadow = [
        gradient('underBand', [[0, '#000', 0.55], [1, '#000', 0]]),
        rect(0, bandBottom, width, 14, 0, { fill: url('underBand') }),
    ];
    const layers = {
        imageLayer1: svg(width, height, backdrop, ground),
        imageLayer2: svg(width, height - foreground.top,
            moved(0, -foreground.top, foreground.drawing, ground, bandShadow)),
        imageLayer3: svg(width - edge.left, height, moved(-edge.left, 0, edge.drawing)),
        imageTitle: nameplate(piano),
        imageMenu: menuTile(piano, false),
        imageMenuSelected: menuTile(piano, true),
    };

    const { index, pictures } = skins(controls);
    const Global = {
        title: name,
        creator: 'Mossvinde',
        piano: 'model.bin',
        primary: argb(band),
        secondary: argb(captions),
        fontSize: 28,
    };
    for (const [key, picture] of Object.entries(layers)) {
        Global[key] = `${key.replace('image', '').toLowerCase()}.png`;
        pictures[Global[key]] = picture;
    }
    return { ...pictures, 'index.json': `${JSON.stringify({ Global, ...index }, null, 2)}\n` };
}
