#pragma once

#include <functional>
#include <utility>

#include <vstgui/lib/cview.h>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// A view that lies over the editor and is either open or closed. Closed, as it is after
/// construction, it is hidden, draws nothing and takes no input.
///
/// Dialogs show what their owner gives them and report through `std::function` members, any of
/// which may be empty. They live on the user-interface thread.
class DialogView : public CView {
public:
    [[nodiscard]] bool IsOpen() const { return open_; }
    /// Hides the dialog and drops any gesture in progress, without reporting that it closed.
    void Close();

    void draw(CDrawContext* context) final;
    void onMouseWheelEvent(MouseWheelEvent& event) final;

protected:
    explicit DialogView(const CRect& size);

    /// Opens the dialog, or redraws it when it is open already, with no gesture in progress.
    void Reveal();

    /// Calls a copy of the callback, so that it may reopen or rewire the dialog while it runs.
    template <typename... Parameters, typename... Arguments>
    static void Report(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
        if (callback) {
            callback(std::forward<Arguments>(arguments)...);
        }
    }

private:
    /// Draws the open dialog.
    virtual void DrawDialog(CDrawContext& context) const = 0;
    /// A wheel event over the open dialog. True consumes it, which is all that most dialogs do.
    virtual bool TakeWheel(const MouseWheelEvent&) { return true; }
    /// Drops the press or drag in progress.
    virtual void CancelGesture() {}

    bool open_ = false;
};

}  // namespace kuv::vst3::winui
