#include "document/files.h"

#include <chrono>
#include <fstream>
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

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view content) noexcept {
    try {
        if (!EnsureDirectory(path.parent_path())) {
            return false;
        }
        std::error_code ignored;
        // Another writer of the same file, in this process or another, has a temporary file of
        // its own.
        for (int number = 1; number <= kMostNameTries; ++number) {
            fs::path temporary{path};
            temporary.concat(number > 1 ? "." + std::to_string(number) + ".tmp" : ".tmp");
            std::string reason;
            switch (platform::WriteNewFile(temporary, content, reason)) {
                case platform::NewFile::Written:
                    if (MoveOver(temporary, path)) {
                        return true;
                    }
                    fs::remove(temporary, ignored);
                    return false;
                case platform::NewFile::Failed:
                    return false;
                case platform::NewFile::NameTaken:
                    break;
            }
        }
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
        for (int number = 1; number <= kMostNameTries; ++number) {
            std::string name{stem};
            if (number > 1) {
                name.append(" ").append(std::to_string(number));
            }
            name.append(extension);
            std::string reason;
            const fs::path path = folder / PathFromUtf8(name);
            switch (platform::WriteNewFile(path, content, reason)) {
                case platform::NewFile::Written:
                    return {.fileName = std::move(name)};
                case platform::NewFile::Failed:
                    return {.failure = std::move(reason)};
                case platform::NewFile::NameTaken:
                    break;
            }
        }
        return {.failure = "Every name for it is taken."};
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
