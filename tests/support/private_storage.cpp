/*
 * Points the storage and Resources lookups at temporary folders for the length of a test, and
 * refuses to go on unless the platform layer reports the redirected folder.
 */
#include "support/private_storage.h"

#include "platform/platform.h"
#include "storage/storage_paths.h"

namespace kuv::test {
namespace {

constexpr char kStorageFolder[] = "Kuv Revuv/Kuv Sample/";

void RequireRoamingFolder(const std::filesystem::path& folder) {
    if (platform::RoamingDataDirectory() != folder) {
        throw std::runtime_error{"the storage folder could not be redirected"};
    }
}

}  // namespace

PrivateStorage::PrivateStorage() : previousResources_{ResourcesDirectory()} {
    // The redirect is a member and so already holds here. The check comes before the Resources
    // change: if it throws, this destructor never runs to undo that change.
    RequireRoamingFolder(roaming_.Path());
    SetResourcesDirectory(resources_.Path());
}

PrivateStorage::~PrivateStorage() {
    SetResourcesDirectory(previousResources_);
}

std::filesystem::path PrivateStorage::Write(std::string_view name, std::string_view content) const {
    return roaming_.Write(kStorageFolder + std::string{name}, content);
}

std::string PrivateStorage::Read(std::string_view name) const {
    return roaming_.Read(kStorageFolder + std::string{name});
}

NoStorage::NoStorage() {
    RequireRoamingFolder({});
}

}  // namespace kuv::test
