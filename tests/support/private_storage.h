#pragma once

#include <filesystem>
#include <memory>

#include "support/temp_folder.h"

namespace kuv::test {

/// While it lives, the operating system names another roaming application-data folder to this
/// process, a bundle that it has loaded included. With an empty path it names none.
class RoamingFolderRedirect {
public:
    explicit RoamingFolderRedirect(const std::filesystem::path& folder);
    ~RoamingFolderRedirect();

private:
    struct SystemState;
    std::unique_ptr<SystemState> state_;
};

/// Gives a test a storage folder and a Resources folder of its own, both empty at first. Make it
/// before anything that reads settings. Throws rather than leave the user's own folder in reach.
class PrivateStorage {
public:
    PrivateStorage();
    ~PrivateStorage();

    /// Stands in for the bundle's Resources. A loaded bundle keeps its own.
    [[nodiscard]] const TempFolder& Resources() const { return resources_; }

    /// Creates a file inside the storage folder, with the folders above it, and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;

    /// The content of a file inside the storage folder, or "<unreadable>".
    [[nodiscard]] std::string Read(std::string_view name) const;

private:
    TempFolder roaming_;
    TempFolder resources_;
    RoamingFolderRedirect redirect_{roaming_.Path()};
    std::filesystem::path previousResources_;
};

/// A system without a folder for application data: every storage path is empty.
class NoStorage {
public:
    NoStorage();

private:
    RoamingFolderRedirect redirect_{{}};
};

}  // namespace kuv::test
