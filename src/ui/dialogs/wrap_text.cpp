/*
 * Wraps each paragraph greedily, filling a line until the next word no longer fits.
 */
#include "ui/dialogs/wrap_text.h"

#include <cstddef>
#include <utility>

namespace kuv::vst3::winui {
namespace {

constexpr std::size_t kMaxLineBytes = 46;

/// There is always one piece more than there are separators.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    // The pieces point into `text` and are valid only as long as it is.
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

void WrapParagraph(std::string_view paragraph, std::vector<std::string>& lines) {
    std::string line;
    for (const std::string_view word : SplitAt(paragraph, ' ')) {
        // The 1 is the joining space: 40 bytes and a word of 5 make 46 and fit, a word of 6 starts
        // a new line.
        if (!line.empty() && line.size() + 1 + word.size() > kMaxLineBytes) {
            lines.push_back(std::exchange(line, {}));
        }
        // Spaces at the start of a line vanish, while double spaces within it stay.
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
    }
    // Also runs for an empty paragraph, which keeps blank lines between paragraphs.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : SplitAt(text, '\n')) {
        WrapParagraph(paragraph, lines);
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace kuv::vst3::winui
