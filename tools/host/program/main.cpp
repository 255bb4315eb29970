// The test host as a program.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "document/files.h"
#include "document/utf8.h"
#include "document/wav.h"
#include "host/editor_window.h"
#include "host/player.h"

namespace kuv::host {
namespace {

constexpr char kUsage[] =
    "usage: kuv-host render BUNDLE PRESET.json OUT.wav [BARS [BPM]]\n"
    "           plays the preset's sequencer, 4 bars at 120 BPM unless told otherwise\n"
    "       kuv-host show BUNDLE [PRESET.json] [--seconds N] [--script FILE]\n"
    "           opens the editor in a window until it is closed, for N seconds, or for as\n"
    "           long as the script runs; a script holds one command a line:\n"
    "             wait MS | click X Y | key NAME | shot FILE.png | width PIXELS\n"
    "             scale FACTOR | close | open\n";

// The file's text goes to the instance unparsed; only a failed read is reported here.
void LoadPreset(PluginInstance& instance, const std::string& path) {
    std::string text;
    if (!ReadFileBytes(PathFromUtf8(path), text)) {
        throw std::runtime_error("cannot read " + path);
    }
    instance.LoadDocument(text);
}

// Writes left then right for each frame, so audio.right must be at least as long as audio.left.
// Clipping comes before scaling, which keeps the result within 16 bits: 0.5 gives 16383.5 and
// rounds to 16384, 2.0 gives 32767, and -1.0 gives -32767.
void AppendInterleaved(std::vector<std::int16_t>& samples, const StereoAudio& audio) {
    for (std::size_t frame = 0; frame < audio.left.size(); ++frame) {
        for (const float sample : {audio.left[frame], audio.right[frame]}) {
            const float clipped = std::clamp(sample, -1.0f, 1.0f);
            samples.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0f)));
        }
    }
}

void RenderToFile(PluginInstance& instance, const std::string& path, int bars, int tempoBpm) {
    // Four beats of 60 seconds. As a double it also keeps the division by the tempo below from
    // being an integer one.
    constexpr double kSecondsPerBarAt1Bpm = 4 * 60.0;
    // These limits cap the length at 256 * 240 / 20 = 3072 seconds, which keeps the frame count
    // within an int at ordinary sample rates.
    if (bars < 1 || bars > 256 || tempoBpm < 20) {
        throw std::runtime_error("BARS must be 1 to 256, and BPM at least 20");
    }
    Player player{instance};
    player.SetTransport({.playing = true, .tempoBpm = static_cast<double>(tempoBpm)});
    // With 4 bars at 120 BPM this is 4 * 240 / 120 = 8 seconds, or 384000 frames if the rate is
    // 48000 Hz. The cast below drops a fraction of a frame.
    const double frames = bars * kSecondsPerBarAt1Bpm / tempoBpm * player.SampleRateHz();

    std::vector<std::int16_t> samples;
    AppendInterleaved(samples, player.Render(static_cast<int>(frames)).front());
    const Bytes file = EncodeWav16(samples, static_cast<std::uint32_t>(player.SampleRateHz()), 2);
    // A bare name such as out.wav gets the current directory put before it.
    if (!WriteFileAtomically(std::filesystem::absolute(PathFromUtf8(path)), AsText(file))) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Runs one command; blank lines and those whose first word starts with # do nothing. A number left
// out keeps the initial value of its variable, so a lone "wait" waits 0 ms and a lone "scale" sets
// 1.0.
void RunScriptLine(EditorWindow& window, const std::string& line) {
    std::istringstream words{line};
    std::string command;
    if (!(words >> command) || command.starts_with('#')) {
        return;
    }
    if (command == "wait") {
        int ms = 0;
        words >> ms;
        window.Run(std::chrono::milliseconds{ms});
    } else if (command == "click") {
        int x = 0;
        int y = 0;
        words >> x >> y;
        window.Click(x, y);
    } else if (command == "key") {
        std::string name;
        words >> name;
        window.Key(name);
    } else if (command == "shot") {
        std::string file;
        // Reading stops at white space, so a file name in a script cannot contain any.
        words >> file;
        window.SaveScreenshot(PathFromUtf8(file));
    } else if (command == "width") {
        int width = 0;
        words >> width;
        window.DragToWidth(width);
    } else if (command == "scale") {
        float factor = 1.0f;
        words >> factor;
        window.SetContentScale(factor);
    } else if (command == "close") {
        window.Close();
    } else if (command == "open") {
        window.Open();
    } else {
        // The exception leaves ShowEditor too, so the rest of the script does not run.
        throw std::runtime_error("unknown script command: " + command);
    }
}

/// Shows the editor, with the audio running as a host's does, until the window or the time is up.
void ShowEditor(PluginInstance& instance, const std::vector<std::string>& options) {
    int seconds = 0;
    std::string script;
    // Options are read as pairs of name and value; when one is repeated, the last value wins.
    for (std::size_t index = 0; index + 1 < options.size(); index += 2) {
        if (options[index] == "--seconds") {
            seconds = std::stoi(options[index + 1]);
        } else if (options[index] == "--script") {
            script = options[index + 1];
        } else {
            throw std::runtime_error("unknown option " + options[index]);
        }
    }
    Player player{instance};
    EditorWindow window{instance.Controller()};
    window.Open();
    // A script starts with the window already open and sets the running time itself: seconds is
    // not consulted in this branch.
    if (!script.empty()) {
        std::ifstream lines{PathFromUtf8(script)};
        if (!lines) {
            throw std::runtime_error("cannot read " + script);
        }
        for (std::string line; std::getline(lines, line);) {
            RunScriptLine(window, line);
        }
    } else {
        // Equal to the 0.02 seconds rendered on each pass, 960 frames at 48000 Hz. Change the two
        // together, or the audio rendered no longer matches the time given to the window.
        constexpr std::chrono::milliseconds kSlice{20};
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{seconds};
        // Zero or negative seconds means no time limit, and then only a close request ends the
        // loop. The deadline is checked between slices, so the last one may run past it.
        while (!window.CloseRequested() &&
               (seconds <= 0 || std::chrono::steady_clock::now() < end)) {
            window.Run(kSlice);
            player.Render(static_cast<int>(player.SampleRateHz() * 0.02));
        }
    }
    // A script may have closed the window already.
    if (window.IsOpen()) {
        window.Close();
    }
}

/// False when the arguments make no command.
bool Run(const std::vector<std::string>& arguments) {
    // The fallback applies only to an absent argument. Text that is no number makes std::stoi
    // throw, which main reports.
    const auto numberOr = [&](std::size_t index, int fallback) {
        return index < arguments.size() ? std::stoi(arguments[index]) : fallback;
    };
    if (arguments.size() >= 4 && arguments[0] == "render") {
        PluginInstance instance{LoadBundle(PathFromUtf8(arguments[1]))};
        LoadPreset(instance, arguments[2]);
        RenderToFile(instance, arguments[3], numberOr(4, 4), numberOr(5, 120));
        return true;
    }
    if (arguments.size() >= 2 && arguments[0] == "show") {
        PluginInstance instance{LoadBundle(PathFromUtf8(arguments[1]))};
        std::size_t options = 2;
        // A third argument starting with "--" is the first option, not a preset. For "show B
        // P.json --seconds 5" the options begin at index 3, without the preset at index 2.
        if (arguments.size() > 2 && !arguments[2].starts_with("--")) {
            LoadPreset(instance, arguments[2]);
            options = 3;
        }
        ShowEditor(instance,
                   {arguments.begin() + static_cast<std::ptrdiff_t>(options), arguments.end()});
        return true;
    }
    return false;
}

}  // namespace
}  // namespace kuv::host

// Exits with 0 on success, 1 when an exception was reported and 2 when the arguments matched no
// command, so a calling script can tell misuse from failure.
int main(int argc, char** argv) {
    try {
        if (kuv::host::Run({argv + 1, argv + argc})) {
            return 0;
        }
        std::cerr << kuv::host::kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kuv-host: " << error.what() << '\n';
        return 1;
    }
}
