#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kuv {

/// A finished take whose WAV file the Recordings folder did not take. Its bytes wait in memory
/// until a later try writes them; the texts are UTF-8.
struct UnwrittenTake {
    int slot = 0;
    std::vector<std::uint8_t> wav;
    /// The name that it is to have, which a take written meanwhile may make it change.
    std::string fileName;
    /// Where it was to go, and the system's words for the last failure.
    std::string folder;
    std::string reason;
    /// It is in the song, which names no file for it.
    bool inSong = false;
    /// An editor has told the user of it.
    bool told = false;
};

}  // namespace kuv
