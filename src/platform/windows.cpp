#include <windows.h>

#include <array>
#include <memory>

#include <shellapi.h>
#include <shlobj.h>

#include "platform/platform.h"

namespace kuv::platform {
namespace {

constexpr DWORD kLongestPath = 32768;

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

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    return local;
}

void OpenWebPage(const std::string& url) {
    ShellExecuteW(nullptr, L"open", Utf8ToNative(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kuv::platform
