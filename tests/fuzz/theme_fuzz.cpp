// A theme file: read over the default theme, and the promise that a theme which was read is
// written and read back with the same look, name and identity. The same bytes also go through the
// check of a picture's header, which comes before the picture is decoded.

#include "fuzz_input.h"
#include "ui/theme/picture_size.h"
#include "ui/theme/theme_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv::vst3::winui;
    (void)IsSafeToDecode(kuv::ByteSpan{data, size});
    const Theme fallback = MakeDefaultTheme();
    const auto parsed = ParseThemeJson(kuv::fuzz::InputText(data, size), fallback);
    if (!parsed || parsed->count == 0) {
        return 0;
    }
    const auto again = ParseThemeJson(ThemeToJson(parsed->theme), fallback);
    kuv::fuzz::Require(again && again->count > 0, "a written theme can be read");
    kuv::fuzz::Require(ThemesEqual(again->theme, parsed->theme) &&
                           again->theme.name == parsed->theme.name &&
                           again->theme.libraryId == parsed->theme.libraryId,
                       "a theme reads back as it was written");
    return 0;
}
