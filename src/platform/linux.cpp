#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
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

/// The system's words for an error number.
std::string ErrorText(int error) {
    std::array<char, 256> text{};
    // The GNU form may return a text of its own rather than fill the buffer.
    return strerror_r(error, text.data(), text.size());
}

/// Writes every byte, as often as the system takes only a part. False with `errno` set.
bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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

NewFile WriteNewFile(const std::filesystem::path& path, std::string_view content,
                     std::string& reason) {
    constexpr mode_t kReadableByAll = 0666;  // Less the user's mask, as any new file.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadableByAll);
    if (file < 0) {
        if (errno == EEXIST) {
            return NewFile::NameTaken;
        }
        reason = ErrorText(errno);
        return NewFile::Failed;
    }
    const bool written = WriteAll(file, content);
    const int writeError = errno;
    // A full disk or a lost network share may show only now.
    const bool closed = close(file) == 0;
    if (written && closed) {
        return NewFile::Written;
    }
    reason = ErrorText(written ? errno : writeError);
    unlink(path.c_str());
    return NewFile::Failed;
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
