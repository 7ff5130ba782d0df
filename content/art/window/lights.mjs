// What shows the playing: the small keyboard and the meters' segments.

import { colours, darker, gradient, lighter, rect, svg, url } from '../svg.mjs';

// Opaque, because a lit key is drawn over the unlit one.
const whiteKey = (fill) => svg(5, 23,
    gradient('key', [[0, darker(fill, 0.25)], [0.12, fill], [0.92, fill], [0.93, darker(fill, 0.18)]]),
    rect(0, 0, 5, 23, 0, { fill: colours.coal }),
    rect(0.5, -1, 4.5, 23.5, 0.8, { fill: url('key') }));

// The gap between two white keys is 2.25 from this picture's left edge.
const blackKey = (fill) => svg(5, 17,
    rect(0.5, -1, 3.5, 15, 0.7, { fill: colours.coal }),
    rect(1, 0, 2.5, 12, 0.4, { fill }),
    rect(1, 12, 2.5, 1.5, 0.4, { fill: lighter(fill, 0.2) }));

const segment = (fill) => svg(4, 4, rect(0, 0.5, 4, 3, 0.8, { fill }));

export default {
    'kbd_bg.png': svg(218, 25, rect(0, 0, 218, 25, 1.5, { fill: colours.coal }),
        rect(1.5, 0.5, 214.5, 1.5, 0, { fill: '#b5402e' })),
    'kbd_key_white_default.png': whiteKey(colours.paper),
    'kbd_key_white_active.png': whiteKey(colours.amber),
    'kbd_key_black_default.png': blackKey('#26252a'),
    'kbd_key_black_active.png': blackKey(colours.amber),
    'meter_led_green.png': segment('#74dc8c'),
    'meter_led_yellow.png': segment('#f6c445'),
    'meter_led_red.png': segment('#ff5a48'),
    'meter_led_black.png': segment('#38373c'),
};
