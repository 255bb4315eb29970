#include <windows.h>

#include <memory>

#include <shellapi.h>
#include <shlobj.h>

#include "platform/platform.h"

namespace kuv::platform {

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
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    return path;
}

void OpenWebPage(const std::string& url) {
    const std::wstring wideUrl(url.begin(), url.end());  // Web addresses are ASCII.
    ShellExecuteW(nullptr, L"open", wideUrl.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kuv::platform
