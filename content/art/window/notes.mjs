// The delay's note lengths, each in three states.

import { circle, colours, ellipse, line, moved, path, pen, rect, svg, text, times } from '../svg.mjs';

const lengths = {
    '1-2': { hollow: true },
    '1-4-dot': { dotted: true },
    '1-4': {},
    '1-8-dot': { flags: 1, dotted: true },
    '1-8': { flags: 1 },
    '1-12': { flags: 1, triplet: true },
    '1-16': { flags: 2 },
};

const states = {
    default: { fill: '#ebe6da', ink: colours.ink },
    active: { fill: colours.amber, ink: colours.ink },
    hover: { fill: colours.ink, ink: colours.cream },
};

function note({ hollow, dotted, triplet, flags = 0 }, { fill, ink }) {
    const flag = (i) =>
        moved(2.6, -12 + 3.3 * i, path('M0 0c.4 2.6 5.4 3.2 3.6 8.2C4 5 1.8 4 0 3.4Z', { fill: ink }));
    const x = triplet ? 12.5 : 12 - (flags ? 1.8 : 0) - (dotted && !flags ? 1.5 : 0);
    return moved(x, 16.8,
        ellipse(0, 0, 3.4, 2.4, { fill: ink, transform: 'rotate(-22)' }),
        hollow && ellipse(0, 0, 2.6, 1.05, { fill, transform: 'rotate(-32)' }),
        line(2.7, -0.7, 2.7, -11.8, pen(ink, 1.1)),
        times(flags, flag),
        dotted && circle(6.2, 0.8, 1.2, { fill: ink }),
        triplet && text('3', -4.5, -5, 9, { anchor: 'middle', fill: ink, fontWeight: 700 }));
}

const button = ({ fill }, symbol) => svg(24, 24, rect(0, 0, 24, 24, 7, { fill }), symbol);

export default Object.fromEntries(Object.entries(states).flatMap(([stateName, state]) => [
    ['no-sync', text('ms', 12, 15, 11, { anchor: 'middle', fill: state.ink, fontWeight: 700 })],
    ...Object.entries(lengths).map(([name, length]) => [name, note(length, state)]),
].map(([name, symbol]) => [`btn_delay_note_${name}_${stateName}.png`, button(state, symbol)])));
