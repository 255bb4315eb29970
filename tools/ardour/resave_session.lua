-- Loads a session, rolls it for a while so that the plug-in processes, and saves it again: the
-- plug-in's state is written afresh. Arguments: the session's folder and name, and the seconds to
-- roll.
local folder, name, seconds = arg[1], arg[2], tonumber(arg[3])

assert(not AudioEngine:set_backend("None (Dummy)", "", ""):isnil(), "no Dummy backend")
assert(load_session(folder, name), "cannot load the session")

local unknown = Session:unknown_processors()
assert(unknown:size() == 0, "the session holds a plug-in that the host does not know")

Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep(math.floor(seconds * 1e6))
Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep(200000)

Session:save_state("", false, false, false, false, false)
close_session()
print("saved " .. folder)
