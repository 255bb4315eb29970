#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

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

/// The first executable file of this name in a folder of $PATH; empty when there is none.
std::string ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') {
            std::string candidate = folder;
            candidate.append("/").append(name);
            if (access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return {};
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
    const std::string program = ProgramOnPath("xdg-open");
    if (url.empty() || program.empty()) {
        return;
    }
    // Made before forking: between fork and exec a child of a threaded host may only make calls
    // that cannot take a lock, which rules out allocating and searching the PATH.
    std::string argument = url;
    std::array<char*, 3> argv{const_cast<char*>("xdg-open"), argument.data(), nullptr};
    // Forking twice hands the browser to init, so the host neither waits nor collects a zombie.
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) {
            execve(program.c_str(), argv.data(), environ);
        }
        _exit(0);
    }
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
}

}  // namespace kuv::platform
