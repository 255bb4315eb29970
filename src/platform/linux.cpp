#include <cstdlib>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"

namespace kuv::platform {
namespace {

/// Empty unless the variable holds an absolute path.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::filesystem::path RoamingDataDirectory() {
    if (auto folder = FolderFromEnvironment("XDG_CONFIG_HOME"); !folder.empty()) {
        return folder;
    }
    const auto home = FolderFromEnvironment("HOME");
    return home.empty() ? home : home / ".config";
}

std::filesystem::path ModuleFilePath() {
    static const char kAddressInThisModule = 0;
    Dl_info info{};
    if (dladdr(&kAddressInThisModule, &info) == 0 || !info.dli_fname) {
        return {};
    }
    std::error_code error;
    return std::filesystem::absolute(info.dli_fname, error);
}

std::string NativeToUtf8(const std::string& native) {
    return native;
}

std::string Utf8ToNative(std::string_view text) {
    return std::string{text};
}

bool IsLink(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_symlink(path, error);
}

std::filesystem::path RealPath(const std::filesystem::path& path) {
    std::error_code error;
    const auto real = std::filesystem::canonical(path, error);
    return error ? path : real;
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void OpenWebPage(const std::string& url) {
    // Forking twice hands the browser to init, so the host neither waits nor collects a zombie.
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), nullptr);
        }
        _exit(0);
    }
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
}

}  // namespace kuv::platform
