#include "document/sample_text_spans.h"

#include <vector>

#include "document/base64.h"
#include "document/document_keys.h"
#include "document/json.h"

namespace kuv {
namespace {

/// The parser refuses a text nested deeper than this anyway, and the scan then gives up too.
constexpr std::size_t kMaxOpenContainers = kMaxJsonDepth + 2;

constexpr std::string_view kBlanks = " \t\n\r";
/// What ends a number or a literal.
constexpr std::string_view kDelimiters = " \t\n\r,:[]{}\"";

/// The two places where a sampler section can stand.
enum class Section { Combined, Plain };
constexpr std::size_t kSectionCount = 2;

/// What a value, or the container that it opens, is to a reader of the sampler section.
struct Place {
    enum class Kind { Elsewhere, Root, SamplerSection, Slots, Slot, SampleData };
    Kind kind = Kind::Elsewhere;
    Section section = Section::Combined;
    std::size_t slot = 0;
};

struct Container {
    bool isObject = false;
    Place place;
    /// Objects: whether a key comes next, and the place of the value after the latest key.
    bool expectsKey = true;
    Place valuePlace;
    /// Arrays: the index of the next element.
    std::size_t elements = 0;
};

/// The index of the quote that ends the string whose characters begin at `from`; npos for none.
std::size_t ClosingQuote(std::string_view text, std::size_t from) {
    for (std::size_t quote = text.find('"', from); quote != std::string_view::npos;
         quote = text.find('"', quote + 1)) {
        std::size_t backslashes = 0;
        while (quote - backslashes > from && text[quote - backslashes - 1] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return quote;
        }
    }
    return std::string_view::npos;
}

/// The key as the parser reads it. Keys are short, and one with escapes is rare.
std::string KeyText(std::string_view quoted) {
    if (quoted.find('\\') == std::string_view::npos) {
        return std::string{quoted.substr(1, quoted.size() - 2)};
    }
    const std::optional<Json> key = ParseJson(quoted);
    return key && key->is_string() ? key->get<std::string>() : std::string{};
}

class SampleScan {
public:
    explicit SampleScan(std::string_view text) : text_{text} {}

    /// False when the text is not laid out as JSON. A text that is, but breaks a rule that the
    /// scan does not check, is refused by the parser; what was found in it then does not matter.
    bool Run() {
        for (std::size_t at = SkipBlanks(0); at < text_.size(); at = SkipBlanks(at)) {
            if (open_.empty() && rootSeen_) {
                return false;
            }
            const char character = text_[at];
            if (character == '{' || character == '[') {
                if (open_.size() == kMaxOpenContainers) {
                    return false;
                }
                open_.push_back({.isObject = character == '{', .place = NextValuePlace()});
                rootSeen_ = true;
                ++at;
            } else if (character == '}' || character == ']') {
                if (open_.empty() || open_.back().isObject != (character == '}')) {
                    return false;
                }
                open_.pop_back();
                ++at;
            } else if (character == ',') {
                if (open_.empty()) {
                    return false;
                }
                Container& container = open_.back();
                container.expectsKey = true;
                container.valuePlace = {};
                ++container.elements;
                ++at;
            } else if (character == ':') {
                ++at;
            } else if (character == '"') {
                const std::size_t quote = ClosingQuote(text_, at + 1);
                if (quote == std::string_view::npos) {
                    return false;
                }
                TakeString(at, quote);
                at = quote + 1;
            } else {
                rootSeen_ = rootSeen_ || open_.empty();
                at = std::min(text_.find_first_of(kDelimiters, at), text_.size());
            }
        }
        return open_.empty() && rootSeen_;
    }

    [[nodiscard]] SampleTextSpans Found() const {
        if (hasSamplerKey_ || hasSequencerKey_) {
            return spans_[static_cast<std::size_t>(Section::Combined)];
        }
        return hasSlotsKey_ ? spans_[static_cast<std::size_t>(Section::Plain)] : SampleTextSpans{};
    }

private:
    std::size_t SkipBlanks(std::size_t at) const {
        return std::min(text_.find_first_not_of(kBlanks, at), text_.size());
    }

    SampleTextSpans& SpansOf(Section section) { return spans_[static_cast<std::size_t>(section)]; }

    /// The place of the value that begins here.
    Place NextValuePlace() const {
        if (open_.empty()) {
            return {.kind = Place::Kind::Root};
        }
        const Container& container = open_.back();
        if (container.isObject) {
            return container.valuePlace;
        }
        if (container.place.kind == Place::Kind::Slots && container.elements < kSlotCount) {
            return {Place::Kind::Slot, container.place.section, container.elements};
        }
        return {};
    }

    /// The string between the quotes at `opening` and `closing`: a key or a value.
    void TakeString(std::size_t opening, std::size_t closing) {
        if (open_.empty()) {
            rootSeen_ = true;
            return;
        }
        Container& container = open_.back();
        if (container.isObject && container.expectsKey) {
            container.expectsKey = false;
            container.valuePlace = PlaceOfMember(
                container.place, KeyText(text_.substr(opening, closing + 1 - opening)));
            return;
        }
        const Place place = NextValuePlace();
        if (place.kind == Place::Kind::SampleData) {
            SpansOf(place.section)[place.slot] = TextSpan{opening + 1, closing - opening - 1};
        }
    }

    /// Where the member named `key` of an object at `place` stands. A key met again replaces
    /// what its earlier member held.
    Place PlaceOfMember(const Place& place, std::string_view key) {
        using enum Place::Kind;
        if (place.kind == Root) {
            hasSamplerKey_ = hasSamplerKey_ || key == kSamplerKey;
            hasSequencerKey_ = hasSequencerKey_ || key == kSequencerKey;
            hasSlotsKey_ = hasSlotsKey_ || key == kSlotsKey;
            if (key == kSamplerKey) {
                SpansOf(Section::Combined) = {};
                return {.kind = SamplerSection, .section = Section::Combined};
            }
            if (key == kSlotsKey) {
                SpansOf(Section::Plain) = {};
                return {.kind = Slots, .section = Section::Plain};
            }
        } else if (place.kind == SamplerSection && key == kSlotsKey) {
            SpansOf(Section::Combined) = {};
            return {.kind = Slots, .section = Section::Combined};
        } else if (place.kind == Slot && key == kSampleDataKey) {
            SpansOf(place.section)[place.slot].reset();
            return {SampleData, place.section, place.slot};
        }
        return {};
    }

    std::string_view text_;
    std::vector<Container> open_;
    bool rootSeen_ = false;
    bool hasSamplerKey_ = false;
    bool hasSequencerKey_ = false;
    bool hasSlotsKey_ = false;
    std::array<SampleTextSpans, kSectionCount> spans_{};
};

}  // namespace

SampleTextSpans FindSampleTexts(std::string_view text) {
    SampleScan scan{text};
    return scan.Run() ? scan.Found() : SampleTextSpans{};
}

std::uint32_t UnreadableSampleSlots(std::string_view text, std::uint32_t playable) {
    const SampleTextSpans sampleTexts = FindSampleTexts(text);
    std::uint32_t unreadable = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto& sampleText = sampleTexts[static_cast<std::size_t>(slot)];
        if ((playable & (1U << slot)) == 0 && sampleText && sampleText->size > 0) {
            unreadable |= 1U << slot;
        }
    }
    return unreadable;
}

SamplelessText TakeOutSamples(std::string_view text) {
    SamplelessText sampleless;
    std::size_t removedSize = 0;
    std::size_t end = 0;
    const SampleTextSpans found = FindSampleTexts(text);
    for (std::size_t slot = 0; slot < found.size(); ++slot) {
        // Slots come in order, and so do their samples.
        const std::optional<TextSpan>& span = found[slot];
        if (span && span->offset >= end && IsCanonicalBase64(span->In(text))) {
            sampleless.removed[slot] = span;
            removedSize += span->size;
            end = span->offset + span->size;
        }
    }
    sampleless.text.reserve(text.size() - removedSize);
    std::size_t from = 0;
    for (const std::optional<TextSpan>& span : sampleless.removed) {
        if (span) {
            sampleless.text.append(text.substr(from, span->offset - from));
            from = span->offset + span->size;
        }
    }
    sampleless.text.append(text.substr(from));
    return sampleless;
}

}  // namespace kuv
