// Each effect's colour. The window draws its waves and width bars in the same ones.

export const accents = {
    reverb: '#9856ab',
    room: '#5e8ad7',
    delay: '#3b6a4e',
    chorus: '#6d959e',
    phaser: '#5b848e',
    tremolo: '#4e646b',
    vibrato: '#183f4b',
};
