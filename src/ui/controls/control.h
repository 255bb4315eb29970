#pragma once

#include <vstgui/lib/controls/ccontrol.h>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// Makes Ctrl+click an ordinary press for every control of this module. The toolkit would take it
/// away from the control and set the value 0.5.
void DisableToolkitDefaultValueClick();

/// A control that carries whole numbers. Only the user's input reaches its listener.
class Control : public VSTGUI::CControl {
public:
    [[nodiscard]] int IntValue() const;

    /// Shows a value, kept within the range, without reporting it. Redraws only on a change.
    void ShowValue(int newValue);

    /// Takes a value from the user: when it is a new one, shows and reports it.
    void ChangeValue(int newValue);

protected:
    Control(const CRect& rect, IControlListener* controlListener, int controlTag);
};

}  // namespace kuv::vst3::winui
