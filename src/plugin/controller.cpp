#include "plugin/controller.h"

#include "plugin/shielded.h"

namespace kuv {

using namespace Steinberg;

FUnknown* KuvSampleController::createInstance(void* /*context*/) {
    return Shielded(nullptr, []() -> FUnknown* {
        return static_cast<Vst::IEditController*>(new KuvSampleController);
    });
}

}  // namespace kuv
