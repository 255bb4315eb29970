/*
 * Shortens an address by its text alone.
 */
#include "ui/dialogs/shown_address.h"

#include "document/text.h"

namespace kuv::vst3::winui {

std::string ShownAddress(std::string_view url) {
    // Without a colon, find() gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    return Trim(url.substr(url.find(':') + 1), "/");
}

}  // namespace kuv::vst3::winui
