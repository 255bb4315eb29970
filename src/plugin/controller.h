#pragma once

#include <public.sdk/source/vst/vsteditcontroller.h>

namespace kuv {

class KuvSampleController : public Steinberg::Vst::EditControllerEx1 {
public:
    /// Null when there is not enough memory.
    static Steinberg::FUnknown* createInstance(void* context);
};

}  // namespace kuv
