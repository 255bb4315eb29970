#include <windows.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <shellapi.h>
#include <shlobj.h>

#include "platform/platform.h"

namespace kuv::platform {
namespace {

constexpr DWORD kLongestPath = 32768;

/// The system's words for an error code, without the line break that ends them.
std::string ErrorText(DWORD error) {
    PWSTR text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<PWSTR>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner{text, &LocalFree};
    std::wstring words = length > 0 && text ? std::wstring{text, length} : std::wstring{};
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r')) {
        words.pop_back();
    }
    return words.empty() ? "error " + std::to_string(error) : NativeToUtf8(words);
}

/// Writes every byte, as often as the system takes only a part.
bool WriteAll(HANDLE file, std::string_view content) {
    constexpr std::size_t kLargestWrite = 1U << 30;
    while (!content.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(content.size(), kLargestWrite));
        if (!WriteFile(file, content.data(), size, &written, nullptr) || written == 0) {
            return false;
        }
        content.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::filesystem::path RoamingDataDirectory() {
    PWSTR text = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &text);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner{text, &CoTaskMemFree};
    return SUCCEEDED(result) && text ? text : L"";
}

std::filesystem::path ModuleFilePath() {
    static const wchar_t kAddressInThisModule = 0;
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            &kAddressInThisModule, &module)) {
        return {};
    }
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    return path;
}

std::string NativeToUtf8(const std::wstring& native) {
    std::string text(3 * native.size(), '\0');  // No UTF-16 unit takes more than three bytes.
    text.resize(WideCharToMultiByte(CP_UTF8, 0, native.data(), static_cast<int>(native.size()),
                                    text.data(), static_cast<int>(text.size()), nullptr, nullptr));
    return text;
}

std::wstring Utf8ToNative(std::string_view text) {
    std::wstring native(text.size(), L'\0');
    native.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      native.data(), static_cast<int>(native.size())));
    return native;
}

bool IsLink(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::filesystem::path RealPath(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), 0, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return path;
    }
    const std::unique_ptr<void, decltype(&CloseHandle)> owner{file, &CloseHandle};
    std::wstring real(kLongestPath, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file, real.data(), kLongestPath, 0);
    return length > 0 && length < kLongestPath ? real.substr(0, length) : path.native();
}

NewFile WriteNewFile(const std::filesystem::path& path, std::string_view content,
                     std::string& reason) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return NewFile::NameTaken;
        }
        reason = ErrorText(error);
        return NewFile::Failed;
    }
    const bool written = WriteAll(file, content);
    const DWORD writeError = GetLastError();
    const bool closed = CloseHandle(file) != 0;
    if (written && closed) {
        return NewFile::Written;
    }
    reason = ErrorText(written ? GetLastError() : writeError);
    DeleteFileW(path.c_str());
    return NewFile::Failed;
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    return local;
}

void OpenWebPage(const std::string& url) {
    ShellExecuteW(nullptr, L"open", Utf8ToNative(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kuv::platform
