// Usage: node copy-font.mjs <source.ttf> <copy.ttf>
//
// A font states its height twice. JUCE goes by one figure on Linux and by the other on Windows, where the
// same text would come out a fifth smaller. The copy has the first figure in both places.

import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

const [source, copy] = process.argv.slice(2);
const font = readFileSync(source);

function table(tag) {
    for (let entry = 12; entry < 12 + 16 * font.readUInt16BE(4); entry += 16) {
        if (font.toString('latin1', entry, entry + 4) === tag)
            return { checksumAt: entry + 4, start: font.readUInt32BE(entry + 8) };
    }
    throw new Error(`${source} has no ${tag} table`);
}

function addTo(position, amount) {
    font.writeUInt32BE((font.readUInt32BE(position) + amount) >>> 0, position);
}

const hhea = table('hhea');
const os2 = table('OS/2');
const winAscentAt = os2.start + 74;
const winDescentAt = os2.start + 76;

// The two figures lie in the lower half of one word and the upper half of the next.
const wordSum = () => font.readUInt32BE(winAscentAt - 2) + font.readUInt32BE(winDescentAt);
const before = wordSum();
font.writeUInt16BE(font.readInt16BE(hhea.start + 4), winAscentAt);
font.writeUInt16BE(-font.readInt16BE(hhea.start + 6), winDescentAt);

// The change counts twice towards the whole file's sum: in the table, and in the table's own checksum.
const change = wordSum() - before;
addTo(os2.checksumAt, change);
addTo(table('head').start + 8, -2 * change);

// Left untouched when it is the same, or every picture would be drawn again.
if (!existsSync(copy) || !font.equals(readFileSync(copy))) {
    mkdirSync(dirname(copy), { recursive: true });
    writeFileSync(copy, font);
}
