#pragma once

#include <filesystem>

namespace kuv::test {

/// Makes `link` lead to the folder `target`. False where the standard library has no links.
inline bool LinkFolder(const std::filesystem::path& link, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::create_directory_symlink(target, link, error);
    return !error;
}

}  // namespace kuv::test
