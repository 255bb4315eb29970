#include "ui/editor/model/status_texts.h"

#include <algorithm>
#include <array>

#include "document/file_texts.h"
#include "document/text.h"

namespace kuv::vst3 {
namespace {

std::string Decimal(int value) {
    return std::to_string(value);
}

std::string SignedDecibels(int db) {
    return (db < 0 ? "" : "+") + std::to_string(db) + " dB";
}

std::string PerMilleAsPercent(int perMille) {
    return FormatFixed(perMille * 0.1, 1) + "%";
}

struct ValueText {
    Tag tag;
    const char* title;
    std::string (*format)(int value);
};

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

}  // namespace kuv::vst3
