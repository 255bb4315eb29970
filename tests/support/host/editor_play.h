#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "host/editor_window.h"

namespace kuv::test {

/// Plays with the plug-in's open editor as a restless user would, for the soak: clicks, drags,
/// wheel turns and keys at places that `random` picks, with a tick or two of the window between
/// them. The same seed gives the same input. The window's thread, while audio runs.
void PlayWithEditor(host::EditorWindow& window, std::mt19937& random);

/// While it lives, the editor starts nothing on Linux that waits for a person: its file selectors
/// give up at once, and it finds no program to show a web page with. One at a time.
class UnattendedEditor {
public:
    UnattendedEditor();
    ~UnattendedEditor();
    UnattendedEditor(const UnattendedEditor&) = delete;
    UnattendedEditor& operator=(const UnattendedEditor&) = delete;

private:
    struct Variable {
        const char* name;
        std::optional<std::string> saved;
        const char* value;
    };
    std::array<Variable, 2> saved_{{{"PATH", {}, ""}, {"GDK_BACKEND", {}, "none"}}};
};

}  // namespace kuv::test
