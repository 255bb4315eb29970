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

void OpenWebPage(const std::string& url) {
    ShellExecuteW(nullptr, L"open", Utf8ToNative(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kuv::platform
