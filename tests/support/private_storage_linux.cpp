/*
 * Redirects the roaming folder through environment variables of this process, which regain their
 * old values when the redirect ends.
 */
#include <cstdlib>
#include <optional>

#include "support/private_storage.h"

namespace kuv::test {
namespace {

/// Sets an environment variable and gives it back its old value at the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_{name} {
        if (const char* previous = std::getenv(name)) {
            // Copied, because setenv may invalidate the pointer that getenv returned.
            previous_ = previous;
        }
        setenv(name, value, 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    // A variable that was unset is removed again, not left empty.
    ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

}  // namespace

struct RoamingFolderRedirect::SystemState {
    explicit SystemState(const char* folder) : configHome{"XDG_CONFIG_HOME", folder} {}

    ScopedVariable configHome;
    std::optional<ScopedVariable> home;
};

RoamingFolderRedirect::RoamingFolderRedirect(const std::filesystem::path& folder)
    : state_{std::make_unique<SystemState>(folder.c_str())} {
    // An empty XDG_CONFIG_HOME counts as unset, and the usual fallback lies under HOME, so HOME is
    // blanked too when no folder is to be found.
    if (folder.empty()) {
        state_->home.emplace("HOME", "");
    }
}

RoamingFolderRedirect::~RoamingFolderRedirect() = default;

}  // namespace kuv::test
