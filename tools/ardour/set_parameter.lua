-- Loads a session, sets one parameter of the track's instrument as the host's own controls do,
-- lets the plug-in process, and saves. Arguments: the session's folder and name, the track's
-- name, the parameter's index and its plain value.
local folder, name, track, index, value = arg[1], arg[2], arg[3], tonumber(arg[4]), tonumber(arg[5])

assert(not AudioEngine:set_backend("None (Dummy)", "", ""):isnil(), "no Dummy backend")
assert(load_session(folder, name), "cannot load the session")
local instrument = Session:route_by_name(track):nth_plugin(0)
assert(not instrument:isnil(), "the track has no instrument")
assert(ARDOUR.LuaAPI.set_processor_param(instrument, index, value), "cannot set the parameter")
ARDOUR.LuaAPI.usleep(500000)

Session:save_state("", false, false, false, false, false)
close_session()
print("set " .. index .. " to " .. value)
