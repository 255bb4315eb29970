#pragma once

#include <vstgui/lib/cbuttonstate.h>
#include <vstgui/lib/ccolor.h>
#include <vstgui/lib/cdrawdefs.h>
#include <vstgui/lib/cpoint.h>
#include <vstgui/lib/crect.h>
#include <vstgui/lib/vstguifwd.h>

/// The toolkit's everyday names, for the views of this namespace.
namespace kuv::vst3::winui {

using VSTGUI::CButtonState;
using VSTGUI::CColor;
using VSTGUI::CDrawContext;
using VSTGUI::CHoriTxtAlign;
using VSTGUI::CMouseEventResult;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using VSTGUI::IControlListener;
using VSTGUI::kCenterText;
using VSTGUI::kLeftText;
using VSTGUI::kMouseDownEventHandledButDontNeedMovedOrUpEvents;
using VSTGUI::kMouseEventHandled;
using VSTGUI::kMouseEventNotHandled;
using VSTGUI::kRightText;
using VSTGUI::MouseWheelEvent;

}  // namespace kuv::vst3::winui
