// The test host as a program.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "document/files.h"
#include "document/utf8.h"
#include "document/wav.h"
#include "host/player.h"

namespace kuv::host {
namespace {

constexpr char kUsage[] =
    "usage: kuv-host render BUNDLE PRESET.json OUT.wav [BARS [BPM]]\n"
    "           plays the preset's sequencer, 4 bars at 120 BPM unless told otherwise\n";

void LoadPreset(PluginInstance& instance, const std::string& path) {
    std::string text;
    if (!ReadFileBytes(PathFromUtf8(path), text)) {
        throw std::runtime_error("cannot read " + path);
    }
    instance.LoadDocument(text);
}

void AppendInterleaved(std::vector<std::int16_t>& samples, const StereoAudio& audio) {
    for (std::size_t frame = 0; frame < audio.left.size(); ++frame) {
        for (const float sample : {audio.left[frame], audio.right[frame]}) {
            const float clipped = std::clamp(sample, -1.0f, 1.0f);
            samples.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0f)));
        }
    }
}

void RenderToFile(PluginInstance& instance, const std::string& path, int bars, int tempoBpm) {
    constexpr double kSecondsPerBarAt1Bpm = 4 * 60.0;
    if (bars < 1 || bars > 256 || tempoBpm < 20) {
        throw std::runtime_error("BARS must be 1 to 256, and BPM at least 20");
    }
    Player player{instance};
    player.SetTransport({.playing = true, .tempoBpm = static_cast<double>(tempoBpm)});
    const double frames = bars * kSecondsPerBarAt1Bpm / tempoBpm * player.SampleRateHz();

    std::vector<std::int16_t> samples;
    AppendInterleaved(samples, player.Render(static_cast<int>(frames)).front());
    const Bytes file = EncodeWav16(samples, static_cast<std::uint32_t>(player.SampleRateHz()), 2);
    if (!WriteFileAtomically(std::filesystem::absolute(PathFromUtf8(path)), AsText(file))) {
        throw std::runtime_error("cannot write " + path);
    }
}

/// False when the arguments make no command.
bool Run(const std::vector<std::string>& arguments) {
    const auto numberOr = [&](std::size_t index, int fallback) {
        return index < arguments.size() ? std::stoi(arguments[index]) : fallback;
    };
    if (arguments.size() >= 4 && arguments[0] == "render") {
        PluginInstance instance{LoadBundle(PathFromUtf8(arguments[1]))};
        LoadPreset(instance, arguments[2]);
        RenderToFile(instance, arguments[3], numberOr(4, 4), numberOr(5, 120));
        return true;
    }
    return false;
}

}  // namespace
}  // namespace kuv::host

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
