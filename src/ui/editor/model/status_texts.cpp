/*
 * Builds the short texts that the editor shows for values, switches, undo memory and failed loads.
 * Values go through a table that joins a control's tag to a title and a formatting function, so
 * another control of this kind needs just a row. The value text goes straight to the feedback
 * object, while the other public functions return a string for the caller to show.
 */
#include "ui/editor/model/status_texts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "document/file_texts.h"
#include "document/text.h"

namespace kuv::vst3 {
namespace {

std::string Decimal(int value) {
    return std::to_string(value);
}

std::string SignedDecibels(int db) {
    // A negative number brings its own sign, so only the plus is added; 0 reads "+0 dB".
    return (db < 0 ? "" : "+") + std::to_string(db) + " dB";
}

std::string PerMilleAsPercent(int perMille) {
    // One decimal keeps every step visible: 125 reads "12.5%".
    return FormatFixed(perMille * 0.1, 1) + "%";
}

struct ValueText {
    Tag tag;
    const char* title;
    std::string (*format)(int value);
};

// Rows are found by tag, so their order is free; of two rows with one tag the first would win.
constexpr auto kValueTexts = std::to_array<ValueText>({
    {Tag::Channel, "MIDI CHANNEL", Decimal},
    {Tag::RootKey, "ROOT KEY", Decimal},
    {Tag::MasterVolume, "VOLUME", SignedDecibels},
    {Tag::SampleStart, "START", PerMilleAsPercent},
    {Tag::SampleEnd, "END", PerMilleAsPercent},
    {Tag::SampleLoop, "LOOP", PerMilleAsPercent},
    {Tag::RandomStart, "RANDOM START", Decimal},
    {Tag::Crossfade, "X-FADE", Decimal},
    {Tag::VelocityToLpf, "VEL > LPF", Decimal},
    {Tag::VelocityToLevel, "VEL > LEVEL", Decimal},
    {Tag::Portamento, "PORTAMENTO", Decimal},
    {Tag::RecordLevel, "REC INPUT", Decimal},
    {Tag::MonitorLevel, "MONITOR INPUT", Decimal},
});

}  // namespace

std::string OnOffText(bool on) {
    return on ? "ON" : "OFF";
}

void FormatParamValue(EditorFeedback& feedback, Tag tag, int value) {
    const auto text = std::ranges::find(kValueTexts, tag, &ValueText::tag);
    if (text != kValueTexts.end()) {
        feedback.ShowLastChanged(text->title, text->format(value));
    }
}

std::string UndoMemoryText(std::uint64_t bytes) {
    return "undo/redo " + FormatDecimalByteSize(bytes);
}

std::string UnreadableSamplesText(std::uint32_t slots) {
    std::vector<int> numbers;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Mask 26 has bits 1, 3 and 4 set and names slots 2, 4 and 5. Bits from kSlotCount up are
        // ignored.
        if ((slots & (1U << slot)) != 0) {
            numbers.push_back(slot + 1);
        }
    }
    if (numbers.empty()) {
        return {};
    }
    if (numbers.size() == 1) {
        return "Could not read the sample of slot " + std::to_string(numbers.front()) + ".";
    }
    std::string list;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // Index 0 is tested first, so the list never starts with a separator; two numbers are
        // joined by " and " alone.
        const char* separator = index == 0 ? "" : index + 1 == numbers.size() ? " and " : ", ";
        list += separator + std::to_string(numbers[index]);
    }
    return "Could not read the samples of slots " + list + ".";
}

std::string UnreadableSongText(SongFault fault) {
    std::string why;
    // Having no default lets a compiler warn when a new SongFault has no reason here.
    switch (fault) {
        case SongFault::None:
            return {};
        case SongFault::NotASong:
            why = "it is not a Kuv Sample song";
            break;
        case SongFault::NoSamplerSection:
            why = "it holds no sampler settings";
            break;
        case SongFault::NewerVersion:
            why = "its sampler settings come from a newer version of Kuv Sample";
            break;
        case SongFault::DamagedSampler:
            why = "its sampler settings are damaged";
            break;
    }
    return "Could not read the restored song: " + why + ". Every slot is left empty.";
}

}  // namespace kuv::vst3
