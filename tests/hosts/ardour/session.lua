-- Usage: session.lua <create | reopen> <VST3 | LXVST> <session folder>
-- Records a phrase from Velvane, in a new session that is then saved, or again in the saved one.

local mode, format, folder = arg[1], arg[2], arg[3]
local rate = 48000

-- The engine takes up each change to the session on a later cycle.
local function settle () sleep (0.5) end

local function create ()
    assert (create_session (folder, "phrase", rate))
    local info = ARDOUR.LuaAPI.new_plugin_info ("Velvane", ARDOUR.PluginType[format])
    assert (not info:isnil (), "Ardour does not list Velvane")

    local piano = Session:new_midi_track (ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1),
        ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2), false, info, nil, nil, 1, "piano",
        ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, false):front ()
    settle ()
    assert (not piano:the_instrument ():isnil (), "Ardour cannot load Velvane")
    assert (piano:add_processor_by_index (ARDOUR.LuaAPI.new_luaproc (Session, "Phrase"), 0, nil, true) == 0)

    local tape = Session:new_audio_track (1, 1, nil, 1, "tape", ARDOUR.PresentationInfo.max_order,
        ARDOUR.TrackMode.Normal, false):front ()
    settle ()
    assert (tape:input ():audio (0):connect (piano:output ():audio (0):name ()) == 0)
    settle ()
    assert (Session:save_state ("", false, false, false, false, false) == 0)
end

local function record ()
    Session:route_by_name ("tape"):rec_enable_control ():set_value (1, PBD.GroupControlDisposition.NoGroup)
    settle ()
    Session:maybe_enable_record (false)
    Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
    while Session:transport_sample () < 3.2 * rate do sleep (0.1) end
    Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
    repeat settle () until not Session:route_by_name ("tape"):to_track ():playlist ():region_list ():empty ()
end

AudioEngine:set_backend ("None (Dummy)", "", "")
if mode == "create" then create () else assert (load_session (folder, "phrase")) end
settle ()
record ()
close_session ()
