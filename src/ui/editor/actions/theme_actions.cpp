/*
 * Holds one editor's theme with the palette resolved from it, and keeps both in step with the
 * shared active theme file. A new theme comes from Apply, from a preset, or from the file, which
 * Tick and PrepareSettings look at; if its look differs, ShowTheme resolves the palette and
 * requests a rebuild. followThemeFile_ decides whether the file is heeded, and themeFileTime_
 * keeps the time last seen, so that an unchanged file is not loaded again. Adding and deleting
 * finish in callbacks, which leave their failures in themeMessage_ for the settings row.
 */
#include "ui/editor/actions/theme_actions.h"

#include <utility>

#include "document/files.h"
#include "document/text.h"
#include "storage/folder_listing.h"
#include "storage/storage_paths.h"
#include "ui/theme/picture_size.h"
#include "ui/theme/theme_files.h"
#include "ui/theme/theme_json.h"

namespace kuv::vst3 {
namespace {

namespace fs = std::filesystem;
using winui::Theme;

constexpr char kUnreadable[] = "The selected file could not be read.";
constexpr char kUntitled[] = "untitled";

}  // namespace

ThemeActions::ThemeActions(const ActionContext& context)
    : context_{context},
      theme_{winui::MakeDefaultTheme()},
      palette_{winui::ResolveThemePalette(theme_)} {}

void ThemeActions::Apply(const Theme& theme) {
    // Applying a theme ends a preset's hold: from here on the shared file is followed again.
    followThemeFile_ = true;
    winui::SaveActiveTheme(theme);
    // This editor's own write is no change to follow.
    themeFileTime_ = winui::ActiveThemeFileTime();
    // Compared before the assignment, after which the two would always be equal. An equal theme is
    // still taken over, but costs a refresh instead of a rebuild.
    const bool same = winui::ThemesEqual(theme, theme_);
    theme_ = theme;
    if (same) {
        context_.feedback.Refresh(DialogId::Settings);
    } else {
        ShowTheme();
    }
    context_.feedback.ShowLastChanged("THEME", theme.name);
}

void ThemeActions::ShowTheme() {
    palette_ = winui::ResolveThemePalette(theme_);
    winui::ActivePalette = palette_;
    // Controls take some colours when they are built, so only a new build shows them all.
    context_.feedback.RequestRebuild();
}

void ThemeActions::ReloadActiveTheme(bool force) {
    // `force` passes both this test and the time test below, but leaves followThemeFile_ as it
    // was.
    if (!force && !followThemeFile_) {
        return;
    }
    const auto time = winui::ActiveThemeFileTime();
    if (!force && time == themeFileTime_) {
        return;
    }
    // The time is read before the file, so a write that lands in between has a later time and is
    // picked up by the next check.
    themeFileTime_ = time;
    Theme loaded = winui::LoadActiveTheme();
    // An equal look under another library identity counts as a change too. The test must come
    // before the move, which empties `loaded`.
    const bool sameLook =
        winui::ThemesEqual(loaded, theme_) && loaded.libraryId == theme_.libraryId;
    theme_ = std::move(loaded);
    if (!sameLook) {
        ShowTheme();
    }
}

void ThemeActions::Tick() {
    // std::exchange returns the old value, so this block runs on the first tick after construction
    // or OnClose and not again until the next close.
    if (!std::exchange(opened_, true)) {
        // Only a file that changed since this editor last saw it: a theme whose publishing
        // failed stays this editor's own through the rebuild that shows it.
        const auto time = winui::ActiveThemeFileTime();
        if (followThemeFile_ && time != themeFileTime_) {
            theme_ = winui::LoadActiveTheme();
            palette_ = winui::ResolveThemePalette(theme_);
        }
        themeFileTime_ = time;
    }
    // The active palette is a global that other editors write as well, so each tick puts this
    // editor's own back.
    winui::ActivePalette = palette_;
    const double now = context_.feedback.NowMs();
    // With a last check at 5000 ms, a tick at 6000 does nothing and one at 6016 looks at the file.
    if (now - lastThemeCheckMs_ > kCheckIntervalMs) {
        lastThemeCheckMs_ = now;
        ReloadActiveTheme(false);
    }
}

bool ThemeActions::FollowPresetTheme(const std::string& libraryId) {
    auto found = winui::FindThemeByLibraryId(libraryId);
    if (!found) {
        return false;
    }
    // Set only once the theme is found: an unknown identity leaves both the theme and the
    // following as they were.
    followThemeFile_ = false;
    if (!winui::ThemesEqual(*found, theme_)) {
        theme_ = std::move(*found);
        ShowTheme();
    } else {
        theme_ = std::move(*found);
    }
    return true;
}

void ThemeActions::AddTheme() {
    // A message of an earlier attempt goes, whether or not the user picks a file this time.
    themeMessage_.clear();
    context_.feedback.Refresh(DialogId::Settings);
    context_.feedback.ChooseFile({.kind = FileRequest::Kind::OpenFile,
                                  .title = "Add theme",
                                  .typeDescription = "Kuv Sample Theme",
                                  .extension = "json"},
                                 [this](const fs::path& file) {
                                     TakeFile(file);
                                     context_.feedback.Refresh(DialogId::Settings);
                                 });
}

// Every early return leaves a message and the current theme untouched; the caller's refresh then
// shows the message.
void ThemeActions::TakeFile(const fs::path& file) {
    const auto size = FileSize(file);
    if (!size) {
        themeMessage_ = kUnreadable;
        return;
    }
    if (*size > kMaxThemeFileBytes) {
        // The shift gives whole megabytes, rounded down: 26,000,000 bytes read as 24.
        themeMessage_ = "File is " + std::to_string(*size >> 20) + " MB; the limit is 20 MB.";
        return;
    }
    std::string text;
    if (!ReadFileBytes(file, text)) {
        themeMessage_ = kUnreadable;
        return;
    }
    const auto parsed = winui::ParseThemeJson(text, winui::MakeDefaultTheme());
    if (!parsed) {
        themeMessage_ = "Not valid JSON.";
        return;
    }
    if (parsed->count == 0) {
        themeMessage_ = "This file is not a valid Kuv theme.";
        return;
    }
    Theme saved;
    // `saved` is what gets applied, not the parsed theme, so a failed save changes nothing on
    // screen.
    if (!winui::SaveThemeFile(text, parsed->theme, file, saved, themeMessage_)) {
        return;
    }
    Apply(saved);
}

void ThemeActions::RequestDelete() {
    const auto match = winui::FindMatchingTheme(theme_);
    if (!match || !match->isUser) {
        return;
    }
    themeMessage_.clear();
    // The callback holds a copy of the match, so the theme deleted is the one named in the
    // question, even if the current theme changes before the answer.
    context_.feedback.AskConfirm("Delete theme", "Delete theme " + Quoted(match->name) + " ?",
                                 "Delete", [this, theme = *match] {
                                     if (winui::DeleteThemeFile(theme)) {
                                         // The deleted theme was the current one, so the first
                                         // built-in theme replaces it here and in the shared file.
                                         Apply(winui::BuiltInThemes().front());
                                         return;
                                     }
                                     themeMessage_ = "The theme file could not be deleted.";
                                     context_.feedback.Refresh(DialogId::Settings);
                                 });
}

void ThemeActions::PrepareSettings() {
    ReloadActiveTheme(false);
    themeMessage_.clear();
}

SettingsThemeRow ThemeActions::SettingsRow() const {
    const auto match = winui::FindMatchingTheme(theme_);
    if (!match) {
        return {.name = "Custom", .message = themeMessage_};
    }
    return {.name = match->name.empty() ? kUntitled : match->name,
            .deletable = match->isUser,
            .message = themeMessage_};
}

std::optional<ByteSpan> ThemeActions::PictureToDecode() const {
    // The order matters: the bytes may be touched only once an image is known to be present.
    if (!theme_.image || theme_.image->bytes.empty() ||
        !winui::IsSafeToDecode(theme_.image->bytes)) {
        return std::nullopt;
    }
    return ByteSpan{theme_.image->bytes};
}

}  // namespace kuv::vst3
