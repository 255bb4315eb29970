#pragma once

#include <cstdint>

namespace kuv::vst3::winui {

/// What the modal dialog asks of the user.
enum class ModalKind : std::uint32_t {
    Alert,    ///< A message and OK.
    Confirm,  ///< OK and Cancel.
    Prompt,   ///< OK, Cancel and one line of text.
};

}  // namespace kuv::vst3::winui
