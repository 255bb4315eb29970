#include <windows.h>

#include "support/private_storage.h"

// The shell looks the folder up in the user's registry. This process alone is shown a scratch key
// in place of that registry.

namespace kuv::test {
namespace {

constexpr wchar_t kShellFoldersKey[] =
    LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)";

HKEY CreateKey(HKEY parent, const std::wstring& name) {
    HKEY key = nullptr;
    RegCreateKeyW(parent, name.c_str(), &key);
    return key;
}

HKEY innermostScratchKey = nullptr;

void ShowAsUserRegistry(HKEY key) {
    innermostScratchKey = key;
    RegOverridePredefKey(HKEY_CURRENT_USER, key);
}

}  // namespace

struct RoamingFolderRedirect::SystemState {
    std::wstring name = PathFromUtf8("kuv-" + GenerateId());
    HKEY outerKey = innermostScratchKey;
    HKEY key = CreateKey(HKEY_CURRENT_USER, name);
};

RoamingFolderRedirect::RoamingFolderRedirect(const std::filesystem::path& folder)
    : state_{std::make_unique<SystemState>()} {
    // The shell refuses to name a folder that does not exist.
    const std::wstring path = folder.empty() ? L"C:\\" + state_->name : folder.native();
    const HKEY shellFolders = CreateKey(state_->key, kShellFoldersKey);
    RegSetKeyValueW(shellFolders, nullptr, L"AppData", REG_SZ, path.c_str(),
                    static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(shellFolders);
    ShowAsUserRegistry(state_->key);
}

RoamingFolderRedirect::~RoamingFolderRedirect() {
    ShowAsUserRegistry(state_->outerKey);
    RegCloseKey(state_->key);
    RegDeleteTreeW(HKEY_CURRENT_USER, state_->name.c_str());
}

}  // namespace kuv::test
