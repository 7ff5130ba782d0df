-- Usage: record.lua <create | reopen> <VST3 | LXVST> <session folder> <out.wav>
-- Records a phrase from Velvane in a new Ardour session and saves it, or again in the saved one.

local mode, format, folder, output = arg[1], arg[2], arg[3], arg[4]
local rate = 48000

-- Sits in front of the instrument and plays A4, A3 and E5, one a second, while the transport rolls.
local player = [[
ardour { ["type"] = "dsp", name = "Phrase", license = "none", author = "", description = "" }
function dsp_ioconfig () return { { midi_in = 1, midi_out = 1, audio_in = 0, audio_out = 0 } } end
local position = 0
function dsp_run (_, _, length)
    if not Session:transport_rolling () then position = 0; return end
    for second, key in ipairs { 69, 57, 76 } do
        for status, at in pairs { [0x90] = (second - 0.75) * 48000, [0x80] = (second - 0.1) * 48000 } do
            at = math.floor (at) - position
            if at >= 0 and at < length then
                midiout[#midiout + 1] = { time = at + 1, data = { status, key, 80 } }
            end
        end
    end
    position = position + length
end
]]

-- The engine takes up each change to the session on a later cycle.
local function settle () sleep (0.5) end

local function create ()
    local session = assert (create_session (folder, "phrase", rate))
    local info = ARDOUR.LuaAPI.new_plugin_info ("Velvane", ARDOUR.PluginType[format])
    assert (not info:isnil (), "Ardour does not list Velvane")

    local piano = session:new_midi_track (ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1),
        ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2), true, info, nil, nil, 1, "piano",
        ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, false):front ()
    settle ()
    assert (not piano:the_instrument ():isnil (), "Ardour cannot load Velvane")
    piano:add_processor_by_index (ARDOUR.LuaAPI.new_luaproc (session, "Phrase"), 0, nil, true)

    local tape = session:new_audio_track (1, 1, nil, 1, "tape", ARDOUR.PresentationInfo.max_order,
        ARDOUR.TrackMode.Normal, false):front ()
    settle ()
    tape:input ():audio (0):connect (piano:output ():audio (0):name ())
    return session
end
