// Usage: node draw.mjs <rsvg-convert> <fonts.conf> <output folder> <source>...
//
// Draws pictures at twice their size in the window. An .svg source gives the PNG of the same name. An .mjs
// source exports, by default, an object of file names and texts: a ".png" is drawn from its text, which is
// SVG, and any other file is written as it stands.

import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [rsvgConvert, fontConfig, folder, ...sources] = process.argv.slice(2);

async function filesOf(source) {
    if (extname(source) === '.svg')
        return { [`${basename(source, '.svg')}.png`]: readFileSync(source, 'utf8') };
    return (await import(pathToFileURL(source))).default;
}

function draw(svg, path) {
    // librsvg passes over an attribute that it cannot read, so a slip in a drawing would go unnoticed.
    const slip = svg.match(/.{0,40}\b(undefined|NaN)\b.{0,40}/);
    if (slip)
        throw new Error(`${basename(path)}: ${slip[0]}`);

    execFileSync(rsvgConvert, ['--zoom=2', `--output=${path}`], {
        input: svg,
        env: { ...process.env, FONTCONFIG_FILE: fontConfig, PANGOCAIRO_BACKEND: 'fontconfig' },
    });
}

for (const source of sources) {
    for (const [name, text] of Object.entries(await filesOf(source))) {
        if (extname(name) === '.png')
            draw(text, join(folder, name));
        else
            writeFileSync(join(folder, name), text);
    }
}
