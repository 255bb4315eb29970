/*
 * Turns names that people type into preset names, file names and export labels. The cleaners trim
 * the text and swap separators for "-", which cannot be undone, while PresetNameToFileName
 * percent-encodes, so the name can be read back from the disk. PresetFileName and PresetFolderName
 * build on that encoding. Byte sets shared by these paths decide which bytes have to go. No
 * function keeps state, and the tests work byte by byte because the bytes in the sets are ASCII
 * and so never part of a longer UTF-8 character.
 */
#include "storage/preset_names.h"

#include <algorithm>

#include "document/text.h"
#include "document/utf8.h"
#include "storage/device_names.h"

namespace kuv {
namespace {

constexpr std::string_view kSeparators = "/:\\";
constexpr std::string_view kSeparatorsOfSaveNames = "/:";
constexpr std::string_view kForbiddenByWindows = "/:\\*?\"<>|";
constexpr std::string_view kDroppedAtTheEndByWindows = ". ";

bool IsOneOf(char byte, std::string_view set) {
    return set.find(byte) != std::string_view::npos;
}

bool IsUnfitForFileNames(char byte) {
    // Without the cast, a signed char would make the bytes of non-ASCII characters negative, and
    // they would count as control characters.
    const bool isControl = static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
    return isControl || IsOneOf(byte, kForbiddenByWindows);
}

std::string PercentEncode(char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    // High digit first: "/" is 47, and 47 / 16 = 2 with 15 left over gives "%2F".
    return {'%', kDigits[value / 16], kDigits[value % 16]};
}

std::string TrimEnd(std::string text, std::string_view characters) {
    // When nothing but these characters is there, the search gives npos, and npos + 1 wraps to 0,
    // so the whole text is erased.
    text.erase(text.find_last_not_of(characters) + 1);
    return text;
}

std::string CleanTypedName(std::string_view text, std::string_view separators) {
    std::string name = Trim(text);
    std::ranges::replace_if(
        name, [&](char byte) { return IsOneOf(byte, separators); }, '-');
    // Runs after the trim, so a dot behind leading blanks is caught too: " .a/b" becomes "-a-b".
    if (name.starts_with('.')) {
        name.front() = '-';
    }
    return name;
}

}  // namespace

bool IsFileNameSafeChar(char byte) {
    // "%" has to be encoded since it starts an escape: a name "a%2F" kept as it is would decode to
    // "a/".
    return !IsUnfitForFileNames(byte) && !IsOneOf(byte, "%`");
}

std::string PresetNameToFileName(std::string_view name) {
    std::string fileName;
    for (const char byte : name) {
        fileName += IsFileNameSafeChar(byte) ? std::string{byte} : PercentEncode(byte);
    }
    // Library listings skip names with a leading dot, so ".x" is stored as "%2Ex" and stays
    // visible. A device name such as "CON" becomes "%43ON".
    if (fileName.starts_with('.') || IsWindowsDeviceName(fileName)) {
        fileName = PercentEncode(fileName.front()) + fileName.substr(1);
    }
    return fileName;
}

std::string PresetFileName(std::string_view name) {
    return PresetNameToFileName(name) + kPresetExtension;
}

std::string PresetFolderName(std::string_view name) {
    std::string folderName = PresetNameToFileName(name);
    if (folderName.empty() || !IsOneOf(folderName.back(), kDroppedAtTheEndByWindows)) {
        return folderName;
    }
    // One encoded byte is enough, as the name then ends in a hex digit: "Mix.." becomes "Mix.%2E".
    // Preset files need no such step because their extension comes last.
    return folderName.substr(0, folderName.size() - 1) + PercentEncode(folderName.back());
}

std::string CleanSaveName(std::string_view text) {
    // A backslash survives here, unlike in folder names, and is encoded only when the name becomes
    // a file name.
    return CutUtf8(CleanTypedName(text, kSeparatorsOfSaveNames), kMaxPresetNameBytes);
}

std::string CleanNewFolderName(std::string_view text) {
    return CleanTypedName(text, kSeparators);
}

std::string CleanImportDestination(std::string_view text) {
    return CutUtf8(CleanNewFolderName(text), kMaxPresetNameBytes);
}

std::string SanitizeExportName(std::string_view name, std::string_view fallback) {
    std::string label = Trim(name);
    if (label.starts_with('.')) {
        label.erase(0, 1);
    }
    std::ranges::replace_if(label, IsUnfitForFileNames, '-');
    // Comes before the two checks below: trimming can empty the label or lay bare a device name,
    // as with "CON.".
    label = TrimEnd(label, kDroppedAtTheEndByWindows);
    if (label.empty()) {
        return std::string{fallback};
    }
    return IsWindowsDeviceName(label) ? '_' + label : label;
}

bool IsReservedFolderName(std::string_view name) {
    return SameNameNoCase(name, kHomeLabel) || SameNameNoCase(name, kFactoryLabel);
}

bool SameNameNoCase(std::string_view first, std::string_view second) {
    return ToLowerAscii(first) == ToLowerAscii(second);
}

bool ContainsNameNoCase(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::any_of(
        names, [name](const std::string& other) { return SameNameNoCase(other, name); });
}

std::string MakeSuffixedName(std::string_view name, std::string_view suffix) {
    // The inner minimum keeps the unsigned subtraction from wrapping. A 2-byte suffix leaves room
    // for 28 bytes of the name; one of 30 bytes or more leaves none and is still appended whole.
    const std::size_t room = kMaxPresetNameBytes - std::min(suffix.size(), kMaxPresetNameBytes);
    return TrimEnd(CutUtf8(name, room), kWhiteSpace).append(suffix);
}

}  // namespace kuv
