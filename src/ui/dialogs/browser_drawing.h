#pragma once

#include "ui/controls/colors.h"
#include "ui/dialogs/browser_columns.h"

namespace kuv::vst3::winui {

/// Where the columns of the two browsers differ in their look.
struct BrowserStyle {
    const char* folderButtonLabel;
    const char* emptyText;      ///< Stands in an empty file list.
    double folderTextInset;     ///< From the right of a folder row that has no delete mark.
    CColor selectedFolderMark;  ///< The delete mark of the selected folder.
    double fileMarkSize;
    void (*drawFileIcon)(CDrawContext& context, const CPoint& center, const CColor& color);
};

/// What is pressed with the pointer over it.
struct BrowserHeldParts {
    bool folderButton;
    int folderRow;  ///< -1 for none.
    int fileRow;    ///< -1 for none.
};

/// Everything of a browser below its title row.
void DrawBrowserColumns(CDrawContext& context, const BrowserColumns& columns,
                        const BrowserLayout& layout, const BrowserStyle& style,
                        const BrowserHeldParts& held);

/// A button in a column header, without its label.
void FillHeaderButton(CDrawContext& context, const CRect& rect, bool lit);

/// The text of a selected row.
inline constexpr CColor kSelectedRowText = Rgb(0x211E14, 0xF5);

}  // namespace kuv::vst3::winui
