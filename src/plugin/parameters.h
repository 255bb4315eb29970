#pragma once

#include <public.sdk/source/vst/vsteditcontroller.h>

namespace kuv {

/// Adds a unit for each slot and one for the scene.
void RegisterUnits(Steinberg::Vst::EditControllerEx1& controller);

/// Adds the slots' parameters, the scene and the hidden MIDI controllers, in this order.
void RegisterParameters(Steinberg::Vst::ParameterContainer& parameters);

}  // namespace kuv
