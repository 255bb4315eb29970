/*
 * Loads, lists, finds, saves and removes themes kept as JSON files. Theme text is read through
 * ReadThemeFile, and LoadThemeFiles sorts, filters and names the results for both the bundle's
 * folder and the user's. The bundle's themes are read once and kept, while the user's are read
 * from disk at each listing, so a save or removal shows in the next lookup. The active theme is a
 * separate file that keeps the name and identity in its own text.
 */
#include "ui/theme/theme_files.h"

#include <algorithm>
#include <new>

#include "document/file_texts.h"
#include "document/files.h"
#include "document/text.h"
#include "document/utf8.h"
#include "storage/device_names.h"
#include "storage/folder_listing.h"
#include "storage/storage_paths.h"
#include "ui/theme/theme_json.h"

namespace kuv::vst3::winui {
namespace {

namespace fs = std::filesystem;

constexpr char kThemeExtension[] = ".json";
constexpr std::size_t kMaxStemBytes = 120;

std::string StemOf(const fs::path& path) {
    return PathToUtf8(path.stem());
}

// The extension is compared with regard to case, so "a.JSON" is left out.
PathList JsonFilesIn(const fs::path& folder) {
    PathList files = ListFolder(folder).files;
    std::erase_if(files, [](const fs::path& file) { return file.extension() != kThemeExtension; });
    return files;
}

fs::path UserThemePath(const std::string& stem) {
    return PathInside(ThemesDirectory(), stem + kThemeExtension);
}

// The try block spans reading and parsing, so a file too large for memory counts as unreadable
// instead of ending the whole listing.
std::optional<ParsedTheme> ReadThemeFile(const fs::path& path, const Theme& fallback) {
    std::string text;
    try {
        return ReadFileBytes(path, text) ? ParseThemeJson(text, fallback) : std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

/// A listed theme goes by the name of its file, whatever its text says.
Theme FiledAs(Theme theme, const std::string& stem, bool isUser) {
    StripNumericPrefix(stem, theme.name);
    theme.libraryId = stem;
    theme.isUser = isUser;
    return theme;
}

bool IsForbiddenInFileName(char byte) {
    constexpr std::string_view kForbidden = "\"*/:<>?\\|";
    // The cast keeps UTF-8 bytes from 0x80 up out of the control range where char is signed.
    return static_cast<unsigned char>(byte) < ' ' ||
           kForbidden.find(byte) != std::string_view::npos;
}

}  // namespace

std::optional<fs::file_time_type> ActiveThemeFileTime() {
    std::error_code error;
    const auto time = fs::last_write_time(ActiveThemePath(), error);
    return error ? std::nullopt : std::optional{time};
}

std::vector<Theme> LoadThemeFiles(std::vector<fs::path> paths, bool isUser) {
    std::ranges::stable_sort(paths, {},
                             [](const fs::path& path) { return ToLowerAscii(StemOf(path)); });
    const Theme fallback = MakeDefaultTheme();
    std::vector<Theme> themes;
    for (const fs::path& path : paths) {
        // A JSON object without a single theme key, such as {"name": "x"}, parses with count 0 and
        // is skipped.
        if (auto parsed = ReadThemeFile(path, fallback); parsed && parsed->count > 0) {
            themes.push_back(FiledAs(std::move(parsed->theme), StemOf(path), isUser));
        }
    }
    return themes;
}

std::vector<Theme> LoadBuiltInThemes() {
    PathList files = JsonFilesIn(ResourcesDirectory());
    // A stem without a number, or with nothing after it, is not taken as a theme.
    std::erase_if(files, [](const fs::path& file) {
        std::string name;
        return !StripNumericPrefix(StemOf(file), name) || name.empty();
    });
    std::vector<Theme> themes = LoadThemeFiles(std::move(files), false);
    if (themes.empty()) {
        // LoadActiveTheme takes front() of this list without a check, so it must hold at least one
        // theme.
        themes.push_back(MakeDefaultTheme());
    }
    return themes;
}

const std::vector<Theme>& BuiltInThemes() {
    static const std::vector<Theme> themes = LoadBuiltInThemes();
    return themes;
}

std::vector<Theme> ScanThemeFiles() {
    const fs::path folder = ThemesDirectory();
    if (folder.empty()) {
        return {};
    }
    EnsureDirectory(folder);
    return LoadThemeFiles(JsonFilesIn(folder), true);
}

std::vector<Theme> ListThemes() {
    std::vector<Theme> themes = BuiltInThemes();
    std::ranges::move(ScanThemeFiles(), std::back_inserter(themes));
    return themes;
}

Theme LoadActiveTheme() {
    const Theme& fallback = BuiltInThemes().front();
    const auto parsed = ReadThemeFile(ActiveThemePath(), fallback);
    // The count is not looked at here: a file holding {} gives the fallback's colours with an
    // empty name and identity.
    return parsed ? parsed->theme : fallback;
}

bool SaveActiveTheme(const Theme& theme) {
    return WriteFileAtomically(ActiveThemePath(), ThemeToJson(theme));
}

std::string ThemeFileName(std::string_view name) {
    std::string stem(name);
    // Slashes go first, so that a name cannot form a path. "..a/b" becomes "..ab" and then "ab";
    // "..." loses everything and becomes "theme".
    std::erase_if(stem, IsForbiddenInFileName);
    stem = Trim(stem);
    stem.erase(0, stem.find_first_not_of('.'));
    return stem.empty() ? "theme" : CutUtf8(stem, kMaxStemBytes);
}

bool SaveThemeFile(std::string_view text, const Theme& theme, const fs::path& source, Theme& saved,
                   std::string& error) {
    if (ThemesDirectory().empty()) {
        error = "No storage folder.";
        return false;
    }
    // A name made up of forbidden characters is not empty here, so it is filed as "theme" and not
    // under the source's stem.
    const std::string stem = ThemeFileName(theme.name.empty() ? StemOf(source) : theme.name);
    if (IsWindowsDeviceName(stem) || !WriteFileAtomically(UserThemePath(stem), text)) {
        error = "The theme could not be saved.";
        return false;
    }
    // This names the theme as a later scan would, so its identity can be looked up at once.
    saved = FiledAs(theme, stem, true);
    return true;
}

bool DeleteThemeFile(const Theme& theme) {
    const fs::path path = UserThemePath(theme.libraryId);
    // An identity can come from a file's text, and must not lead out of the folder.
    const bool inFolder = !path.empty() && path.parent_path() == ThemesDirectory();
    std::error_code error;
    // A built-in theme may have the same stem as a user's file, so isUser is asked before that
    // file is removed. A file already gone gives false.
    return theme.isUser && !theme.libraryId.empty() && inFolder && fs::remove(path, error);
}

std::optional<Theme> FindMatchingTheme(const Theme& theme) {
    std::vector<Theme> themes = ListThemes();
    std::erase_if(themes, [&](const Theme& listed) { return !ThemesEqual(listed, theme); });
    if (themes.empty()) {
        return std::nullopt;
    }
    // Only the default theme is listed without an identity, and it comes first in any case.
    const auto same = std::ranges::find(themes, theme.libraryId, &Theme::libraryId);
    // Without the same identity the first match wins, so a built-in theme goes before a user's.
    return std::move(same != themes.end() ? *same : themes.front());
}

std::optional<Theme> FindThemeByLibraryId(std::string_view id) {
    // An empty id would otherwise match the default theme, which may be listed without an
    // identity.
    if (id.empty()) {
        return std::nullopt;
    }
    std::vector<Theme> themes = ListThemes();
    const auto found = std::ranges::find(themes, id, &Theme::libraryId);
    return found != themes.end() ? std::optional{std::move(*found)} : std::nullopt;
}

std::string CurrentThemeId(const Theme& theme) {
    const auto match = FindMatchingTheme(theme);
    return match ? match->libraryId : "";
}

}  // namespace kuv::vst3::winui
