ardour { ["type"] = "dsp", name = "Phrase", description = "Plays A4, A3 and E5, one a second" }

function dsp_ioconfig () return { { midi_in = 1, midi_out = 1, audio_in = 0, audio_out = 0 } } end
function dsp_configure () end

local rate = 48000
local noteOn, noteOff = 0x90, 0x80

function dsp_run (_, _, length)
    if not Session:transport_rolling () then return end

    for second, key in ipairs { 69, 57, 76 } do
        for status, seconds in pairs { [noteOn] = second - 0.75, [noteOff] = second - 0.1 } do
            local offset = math.floor (seconds * rate) - Session:transport_sample ()
            if offset >= 0 and offset < length then
                midiout[#midiout + 1] = { time = offset + 1, data = { status, key, 80 } }
            end
        end
    end
end
