// The preset browser's buttons: pills like the window's dropdowns, and the bin at the end of a row.

import { circle, colours, darker, moved, path, pen, rect, svg, text } from '../svg.mjs';

const height = 24;
const red = '#b23c28';

// Each look gives [fill, ink] for its states.
const inactive = ['#262627', '#94928c'];
const looks = {
    tool: { default: ['#2f2f31', colours.paper], pressed: [colours.amber, colours.ink] },
    plain: { default: ['#4d4d4f', colours.paper], pressed: [colours.paper, colours.ink] },
    accent: { default: [colours.amber, colours.ink], pressed: [colours.paper, colours.ink] },
    danger: { default: [red, colours.white], pressed: [darker(red, 0.35), colours.white] },
};

// Line drawings in a square of 9.
const tray = 'M0.5 6V8.5H8.5V6';
const icons = {
    save: 'M0.5 0.5H6.5L8.5 2.5V8.5H0.5ZM2.5 8.5V5.5H6.5V8.5M2.5 0.5V2.5H5',
    saveAs: 'M0.5 8.5L1 6L6.5 0.5L8.5 2.5L3 8ZM5 2L7 4',
    import: `${tray}M4.5 0.5V6M2.3 3.8L4.5 6L6.7 3.8`,
    export: `${tray}M4.5 6V0.5M2.3 2.7L4.5 0.5L6.7 2.7`,
};

function pill(words, width, [fill, ink], { icon, iconX, fontSize = 10.5 }) {
    const label = (x, anchor) => text(words, x, 15.5, fontSize, { anchor, fontWeight: 600, fill: ink });
    return svg(width, height,
        rect(0, 0, width, height, height / 2, { fill }),
        icon ? [moved(iconX, 7.5, path(icon, pen(ink, 1))), label(iconX + 13, 'start')] : label(width / 2, 'middle'));
}

const button = (name, words, width, look, more = {}) =>
    Object.entries(look).map(([state, paint]) => [`${name}_${state}.png`, pill(words, width, paint, more)]);

const bin = (ink) =>
    path('M4.5 5.5H13.5M7.5 5.5V4H10.5V5.5M5.5 5.5L6 14H12L12.5 5.5M8 8V11.5M10 8V11.5', pen(ink, 1));

export default {
    ...Object.fromEntries([
        button('toolbar_save', 'Save', 53, { ...looks.tool, inactive }, { icon: icons.save, iconX: 8.5 }),
        button('toolbar_save_as', 'Save As', 72, looks.tool, { icon: icons.saveAs, iconX: 10.5 }),
        button('toolbar_import', 'Import', 60, looks.tool, { icon: icons.import, iconX: 7.5 }),
        button('toolbar_export', 'Export', 68, looks.tool, { icon: icons.export, iconX: 11.5 }),
        button('cancel', 'Cancel', 48, looks.plain),
        button('save', 'Save', 56, { ...looks.accent, inactive }),
        button('overwrite', 'Overwrite', 56, looks.danger, { fontSize: 10 }),
        button('confirm', 'Delete', 48, looks.danger),
    ].flat()),
    'delete_default.png': svg(18, 18, bin('#d9d4c7')),
    'delete_pressed.png': svg(18, 18, circle(9, 9, 9, { fill: red }), bin(colours.white)),
};
