#pragma once

/// The maker's name and addresses, as the host and the editor show them.
namespace kuv::maker {

inline constexpr char kName[] = "Kuv";
inline constexpr char kWebSite[] = "https://kuv.example/";
inline constexpr char kProductPage[] = "https://kuv.example/sample";
inline constexpr char kThemeEditorPage[] = "https://kuv.example/sample/theme-editor";
inline constexpr char kEmail[] = "mailto:hello@kuv.example";

}  // namespace kuv::maker
