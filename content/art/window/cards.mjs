// The paper: the effects panel, the modulation cards, the preset bar and the popups' frames.

import {
    blur, colours, darker, gradient, group, lighter, line, mix, pen, rect, svg, text, times, title, url,
} from '../svg.mjs';
import { accents } from './accents.mjs';

function card(x, y, width, height, radius, fill = colours.paper) {
    return [
        blur('shadow', 1.5),
        gradient('paper', [lighter(fill, 0.3), fill, darker(fill, 0.02)]),
        rect(x, y + 1.5, width, height, radius, { opacity: 0.5, filter: url('shadow') }),
        rect(x, y, width, height, radius, { fill: url('paper') }),
        rect(x + 0.5, y + 0.5, width - 1, height - 1, radius - 0.5, pen('#fff', 1, 0.45)),
    ];
}

const engravedRule = (x1, x2, y) => [
    rect(x1, y, x2 - x1, 1, 0, { fill: colours.rule }),
    rect(x1, y + 1, x2 - x1, 0.5, 0, { fill: colours.white }),
];

/** The edge and shadow of a white dropdown, whose body the window draws. */
const dropdownSeat = (x, y) => [
    rect(x - 0.5, y + 0.5, 106, 25, 12.5, { opacity: 0.08 }),
    rect(x - 0.5, y - 0.5, 106, 25, 12.5, { opacity: 0.12 }),
];

const effectsPanel = () => svg(385, 152,
    card(1, 0, 383, 149, 13),
    engravedRule(11, 374, 52),
    engravedRule(11, 254, 102),
    // The room's width slider reaches down into the delay's row; the inset keeps it with the room.
    rect(263, 61, 115, 82, 14, { fill: colours.cream, stroke: colours.rule }),
    dropdownSeat(268, 15),
    dropdownSeat(268, 66));

const rowLabel = (words) => svg(62, 15, title(words, 0, 10.5, 12, { fill: colours.ink }));

/** The ruled screen under a card's pad, with the names of its two axes. */
function padScreen(accent, fill) {
    const axis = { fill: colours.pencil, fontWeight: 600, letterSpacing: 0.8 };
    return [
        gradient('recess', [[0, '#000', 0.09], [0.08, '#000', 0]]),
        rect(22, 13, 160, 90, 4, { fill }),
        times(7, (i) => line(42 + 20 * i, 13, 42 + 20 * i, 103, pen(accent, 0.5, 0.16))),
        times(3, (i) => line(22, 35.5 + 22.5 * i, 182, 35.5 + 22.5 * i, pen(accent, 0.5, 0.16))),
        rect(22, 13, 160, 90, 4, { fill: url('recess') }),
        rect(21.5, 12.5, 161, 91, 4.5, pen('#000', 1, 0.13)),
        text('RATE', 182, 114, 7.5, { anchor: 'end', ...axis }),
        group({ transform: 'translate(17.5 13.5) rotate(-90)' },
            text('DEPTH', 0, 0, 7.5, { anchor: 'end', ...axis })),
    ];
}

function modulationCard(name, running) {
    const accent = accents[name.toLowerCase()];
    const paper = running ? colours.paper : '#d9d4c8';
    return svg(256, 146,
        card(5, 1, 246, 137, 12, paper),
        padScreen(accent, running ? colours.cream : lighter(paper, 0.2)),
        title(name, 47, 124, 13.5, { fill: running ? mix(accent, colours.ink, 0.4) : colours.pencil }));
}

/** A nine-slice frame, whose shadow lies in its margin. */
const frame = (fill, margin, radius) => svg(64, 64,
    blur('shadow', margin / 3),
    rect(margin, margin + 1.5, 64 - 2 * margin, 64 - 2 * margin, radius,
        { opacity: 0.55, filter: url('shadow') }),
    rect(margin, margin, 64 - 2 * margin, 64 - 2 * margin, radius, { fill }));

export default Object.assign(
    {
        'bg_module_3fx_alt.png': effectsPanel(),
        'lbl_reverb.png': rowLabel('Reverb'),
        'lbl_room.png': rowLabel('Room'),
        'lbl_delay.png': rowLabel('Delay'),
        // The bar's arrows and name are centred on a width of 260, of which the picture covers the first 256.
        'bg_presets.png': svg(256, 40, card(4, 2, 252, 35, 17.5)),
        'bg_modal_fx_scale9.png': frame(colours.paper, 5, 14),
        'bg_delay_sync_scale9.png': frame(colours.white, 12, 12),
        // A list is as high as its rows only when this frame's corners are 13.
        'bg_dropdown_scale9.png': svg(26, 26,
            rect(0.25, 0.25, 25.5, 25.5, 12, { fill: colours.white, stroke: '#c4c0b5', strokeWidth: 0.5 })),
    },
    ...['Chorus', 'Phaser', 'Tremolo', 'Vibrato'].map((name) => ({
        [`bg_module_${name.toLowerCase()}.png`]: modulationCard(name, true),
        [`bg_module_off_${name.toLowerCase()}.png`]: modulationCard(name, false),
    })));
