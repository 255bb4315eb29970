#pragma once

#include <vstgui/lib/controls/ctextedit.h>

#include "ui/editor/model/control_tag.h"

namespace kuv::vst3 {

/// The four one-line fields that the editor lays over its dialogs while they ask for a name.
enum class TextFieldKind { SceneName, PresetName, SampleName, ModalPrompt };

/// Makes a field hidden and deaf to the mouse, reporting to `listener` under its tag, until its
/// dialog opens and places it.
[[nodiscard]] VSTGUI::CTextEdit* MakeTextField(TextFieldKind kind,
                                               VSTGUI::IControlListener& listener);

/// Visible flag set and not fully transparent.
[[nodiscard]] bool IsShown(const VSTGUI::CView& view);

/// Lays the field over `box`, lets it take the mouse and shows it.
void PlaceTextField(VSTGUI::CTextEdit& field, const VSTGUI::CRect& box);
/// Ends an edit in progress, which commits its text to the listener, then hides the field.
/// A hidden field is left alone.
void HideTextField(VSTGUI::CTextEdit& field);

}  // namespace kuv::vst3
