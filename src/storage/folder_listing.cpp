/*
 * Looks at the disk through the `std::error_code` overloads, so that a failed lookup becomes an
 * empty or negative answer.
 */
#include "storage/folder_listing.h"

#include <map>

#include "document/text.h"
#include "document/utf8.h"

namespace kuv {

namespace fs = std::filesystem;

FolderListing ListFolder(const fs::path& folder) {
    // A multimap, because names that differ only in case share a key and must all be kept.
    std::multimap<std::string, fs::path> entries;
    std::error_code error;
    // An error midway ends the walk, and the entries found so far are still returned.
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end;
         entry.increment(error)) {
        try {
            entries.emplace(ToLowerAscii(FileNameOf(entry->path())), entry->path());
        } catch (const fs::filesystem_error&) {
            // Windows allows names that are not Unicode text. They cannot be shown.
        }
    }

    FolderListing listing;
    // `is_directory` follows links; an entry that it cannot examine counts as a file.
    for (const auto& [name, path] : entries) {
        (fs::is_directory(path, error) ? listing.folders : listing.files).push_back(path);
    }
    return listing;
}

bool PathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::uint64_t> FileSize(const fs::path& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional{size};
}

std::string FileNameOf(const fs::path& path) {
    return PathToUtf8(path.filename());
}

}  // namespace kuv
