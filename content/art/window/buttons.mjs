// Switches and buttons. A "hover" picture, and the "disabled" one of a dropdown or a close button, shows
// while the mouse is down.

import {
    circle, colours, darker, gradient, group, lighter, moved, path, pen, rect, svg, text, times, url,
} from '../svg.mjs';
import { accents } from './accents.mjs';

const { amber, coal, cream, ink, white } = colours;

function toggle(width, on, track, thumb) {
    const height = width - 8;
    const r = height / 2 - 1;
    const x = on ? width - r : r;
    return svg(width, height,
        gradient('track', [darker(track, 0.14), track]),
        gradient('thumb', [lighter(thumb, 0.3), thumb]),
        rect(0, 1, width, 2 * r, r, { fill: url('track') }),
        rect(0.3, 1.3, width - 0.6, 2 * r - 0.6, r, pen('#fff', 0.6, 0.16)),
        circle(x, r + 1.6, r - 1.6, { opacity: 0.25 }),
        circle(x, r + 1, r - 2, { fill: url('thumb') }));
}

function filterSwitch(words, curve, fill) {
    return svg(59, 16,
        rect(0, 0, 59, 16, 8, { fill }),
        path(curve, pen(white, 1.3)),
        text(words, 23, 11.4, 9.5, { fill: white, fontWeight: 600 }));
}

const roundButton = (fill, ...symbol) => svg(24, 24, moved(12, 12,
    gradient('face', [lighter(fill, 0.14), fill]),
    circle(0, 0.7, 11.2, { opacity: 0.12 }),
    circle(0, 0, 11.2, { opacity: 0.14 }),
    circle(0, 0, 10.7, { fill: url('face') }),
    circle(0, 0, 10.4, pen('#fff', 0.6, 0.22)),
    symbol));

const moreDots = times(3, (i) => circle(5 * (i - 1), 0, 1.5, { fill: ink }));
const cross = (colour) => path('M-3.5-3.5l7 7m0-7-7 7', pen(colour, 1.6));
const monoRing = (colour) => circle(0, 0, 4.2, pen(colour, 1.5));
const stereoRings = (colour) => [-2.7, 2.7].map((x) => circle(x, 0, 4.2, pen(colour, 1.5)));

const gear = (fill) => svg(24, 24, moved(12, 12,
    circle(0, 0, 4.8, pen(fill, 3.2)),
    times(8, (i) => rect(-1.7, -8.8, 3.4, 4, 1, { fill, transform: `rotate(${45 * i})` }))));

const chevron = (size, degrees, colour) => svg(size, size,
    group({ transform: `scale(${size / 10}) translate(5 5) rotate(${degrees})` },
        path('M-3.8-1.9 0 1.9l3.8-3.8', pen(colour, 1.7))));

const pressedAmber = darker(amber, 0.2);

export default Object.assign(
    {
        'toggle_dark_on.png': toggle(24, true, ink, amber),
        'toggle_dark_off.png': toggle(24, false, '#a9a59b', cream),
        'toggle_cab_on.png': toggle(26, true, amber, coal, cream),
        'toggle_cab_off.png': toggle(26, false, coal, '#a9a59b'),
        'toggle_delay_filter_hicut.png': filterSwitch('Hi cut', 'M7 5.5h5.5c3 0 3.5 2 5.5 6', accents.delay),
        'toggle_delay_filter_locut.png': filterSwitch('Lo cut', 'M19 5.5h-5.5c-3 0-3.5 2-5.5 6', ink),
        'btn_fx_modal_default.png': roundButton(white, moreDots),
        'btn_fx_modal_active.png': roundButton(amber, moreDots),
        'btn_modal_close_default.png': roundButton(white, cross(ink)),
        'btn_modal_close_disabled.png': roundButton(ink, cross(white)),
        'btn_mono_default.png': roundButton(coal, monoRing(cream)),
        'btn_mono_active.png': roundButton(amber, monoRing(ink)),
        'btn_stereo_default.png': roundButton(coal, stereoRings(cream)),
        'btn_stereo_active.png': roundButton(amber, stereoRings(ink)),
        'btn_settings_default.png': gear(colours.paper),
        'btn_settings_active.png': gear(amber),
        'btn_dropdown_type_default.png': chevron(8, 0, ink),
        'btn_dropdown_type_disabled.png': chevron(8, 0, pressedAmber),
    },
    ...Object.entries({ prev: 90, next: -90 }).map(([name, degrees]) => ({
        [`btn_presets_${name}_default.png`]: chevron(10, degrees, ink),
        [`btn_presets_${name}_hover.png`]: chevron(10, degrees, pressedAmber),
        [`btn_presets_${name}_disabled.png`]: chevron(10, degrees, '#bdb8ac'),
    })));
