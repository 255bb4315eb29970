#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "document/files.h"
#include "document/identifiers.h"
#include "document/utf8.h"

namespace kuv::test {

/// A fresh, empty folder that disappears with all it holds. Names are UTF-8 and may hold "/".
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
        return (path_ / PathFromUtf8(name)).make_preferred();
    }

    /// Creates the file, with the folders above it, and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const {
        if (!WriteFileAtomically(*this / name, content)) {
            throw std::runtime_error{"could not write " + std::string{name}};
        }
        return *this / name;
    }

    /// The file's content, or "<unreadable>".
    [[nodiscard]] std::string Read(std::string_view name) const {
        std::string content;
        return ReadFileBytes(*this / name, content) ? content : "<unreadable>";
    }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("kuv-" + GenerateId());
};

}  // namespace kuv::test
