#include "document/files.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "document/utf8.h"
#include "platform/platform.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

/// Far more names than takes in one millisecond; a folder that refuses them all is broken.
constexpr int kMostNameTries = 1000;

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

/// Windows refuses to move a file over a read-only one, which therefore gets another try, and for
/// a moment over one that another writer is moving into place, which gets a few.
bool MoveOver(const fs::path& source, const fs::path& target) {
    constexpr int kTries = 5;
    constexpr std::chrono::milliseconds kPause{2};
    if (Rename(source, target)) {
        return true;
    }
    std::error_code ignored;
    const fs::file_status status = fs::status(target, ignored);
    if (!fs::is_regular_file(status)) {
        return false;
    }
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ignored);
    for (int attempt = 1; attempt < kTries; ++attempt) {
        if (Rename(source, target)) {
            return true;
        }
        std::this_thread::sleep_for(kPause);
    }
    fs::permissions(target, status.permissions(), ignored);
    return false;
}

/// Writes `content` into a new file at the first of the paths `pathFor(1)`, `pathFor(2)` and so
/// on where no file is. The number of that path; nothing when the write failed, with the system's
/// words in `reason`, or when every path is taken.
template <typename PathFor>
std::optional<int> WriteUnderFreeName(const PathFor& pathFor, std::string_view content,
                                      std::string& reason) {
    for (int number = 1; number <= kMostNameTries; ++number) {
        switch (platform::WriteNewFile(pathFor(number), content, reason)) {
            case platform::NewFile::Written:
                return number;
            case platform::NewFile::Failed:
                return std::nullopt;
            case platform::NewFile::NameTaken:
                break;
        }
    }
    reason = "Every name for it is taken.";
    return std::nullopt;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view content) noexcept {
    try {
        if (!EnsureDirectory(path.parent_path())) {
            return false;
        }
        // Another writer of the same file, in this process or another, has a temporary file of
        // its own.
        const auto temporaryFor = [&path](int number) {
            fs::path temporary{path};
            return temporary.concat(number > 1 ? "." + std::to_string(number) + ".tmp" : ".tmp");
        };
        std::string reason;
        const auto number = WriteUnderFreeName(temporaryFor, content, reason);
        if (!number) {
            return false;
        }
        const fs::path temporary = temporaryFor(*number);
        if (MoveOver(temporary, path)) {
            return true;
        }
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

NewFileWrite WriteUniquelyNamedFile(const fs::path& folder, std::string_view stem,
                                    std::string_view extension, std::string_view content) noexcept {
    try {
        std::error_code error;
        if (folder.empty()) {
            return {.failure = "There is no folder for it."};
        }
        if (!fs::exists(folder, error) && !fs::create_directories(folder, error) && error) {
            return {.failure = error.message()};
        }
        const auto nameFor = [stem, extension](int number) {
            std::string name{stem};
            if (number > 1) {
                name.append(" ").append(std::to_string(number));
            }
            return name.append(extension);
        };
        std::string reason;
        const auto number = WriteUnderFreeName(
            [&](int n) { return folder / PathFromUtf8(nameFor(n)); }, content, reason);
        if (!number) {
            return {.failure = std::move(reason)};
        }
        return {.fileName = nameFor(*number)};
    } catch (const std::exception& exception) {
        return {.failure = exception.what()};
    }
}

FileReadResult ReadWholeFile(const fs::path& path, std::string& content) noexcept {
    try {
        std::error_code error;
        std::ifstream file;
        if (fs::is_regular_file(path, error)) {
            file.open(path, std::ios::binary | std::ios::ate);
        }
        const std::streamoff size = file.tellg();
        if (size < 0) {
            return FileReadResult::Unreadable;
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (!file.seekg(0).read(bytes.data(), size)) {
            return FileReadResult::Unreadable;
        }
        content = std::move(bytes);
        return FileReadResult::Ok;
    } catch (const std::exception&) {
        return FileReadResult::TooLargeForMemory;
    }
}

bool ReadFileBytes(const fs::path& path, std::string& content) noexcept {
    return ReadWholeFile(path, content) == FileReadResult::Ok;
}

bool EnsureDirectory(const fs::path& path) {
    std::error_code error;
    return !path.empty() && (fs::exists(path, error) || fs::create_directories(path, error));
}

}  // namespace kuv
