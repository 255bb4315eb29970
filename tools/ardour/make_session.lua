-- Makes a session with one MIDI track that plays the plug-in, and saves it.
-- Arguments: the session's folder, its name, and the plug-in's name.
local folder, name, plugin_name = arg[1], arg[2], arg[3]

assert(not AudioEngine:set_backend("None (Dummy)", "", ""):isnil(), "no Dummy backend")
assert(create_session(folder, name, 48000), "cannot create the session")

local plugin = ARDOUR.LuaAPI.new_plugin_info(plugin_name, ARDOUR.PluginType.VST3)
assert(not plugin:isnil(), "the scanner's cache does not list " .. plugin_name)

local midi_in = ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1)
local stereo_out = ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2)
local tracks = Session:new_midi_track(midi_in, stereo_out, true, plugin, nil, nil, 1, plugin_name,
	ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
assert(tracks:size() == 1, "cannot add the track")
assert(tracks:front():nth_plugin(0):display_name() == plugin_name, "the track has no instrument")

Session:save_state("", false, false, false, false, false)
close_session()
print("made " .. folder)
