/*
 * Builds what the host shows of the plug-in: a unit for each slot, a global unit, and the
 * parameters that belong to them. Titles are put together as plain strings and widened for the
 * SDK. The parameter ids come from shared functions that the controller also uses for its reports
 * and MIDI assignments, so both sides agree without a table.
 */
#include "plugin/parameters.h"

#include <string>

#include "engine/parameter_ids.h"

namespace kuv {

using namespace Steinberg::Vst;

namespace {

// Slot units count up from here, so slot 0 has unit 100 and slot 3 has unit 103. The slots must
// stay below 100 in number, or their units would run into the global one.
constexpr UnitID kFirstSlotUnitId = 100;
constexpr UnitID kGlobalUnitId = 200;

/// Every name here is ASCII.
std::u16string Widen(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string SlotName(int slot) {
    return "Slot " + std::to_string(slot + 1);
}

Parameter* MakeSlotParameter(int slot, SlotTarget target) {
    const auto title = Widen(SlotName(slot).append(" ").append(SlotTargetTitle(target)));
    const ParamID id = SlotParamId(slot, target);
    const UnitID unit = kFirstSlotUnitId + slot;
    // A toggle becomes a two-entry list, so the host shows words. The order matters: OFF is entry
    // 0 and ON is entry 1.
    if (IsToggleTarget(target)) {
        auto* toggle =
            new StringListParameter(title.c_str(), id, nullptr, ParameterInfo::kCanAutomate, unit);
        toggle->appendString(u"OFF");
        toggle->appendString(u"ON");
        return toggle;
    }
    const IntRange range = SlotParamRange(target);
    return new RangeParameter(title.c_str(), id, nullptr, range.min, range.max,
                              SlotParamDefault(target), range.Steps(), ParameterInfo::kCanAutomate,
                              unit);
}

Parameter* MakeSceneParameter() {
    auto* scenes = new StringListParameter(u"Scene", kSceneParamId, nullptr,
                                           ParameterInfo::kCanAutomate, kGlobalUnitId);
    for (int scene = 0; scene < kSceneCount; ++scene) {
        scenes->appendString(Widen("Scene " + std::to_string(scene + 1)).c_str());
    }
    return scenes;
}

void AddControllerParameter(ParameterContainer& parameters, int channel, int controller) {
    const auto title =
        Widen("MIDI ch" + std::to_string(channel + 1) + " #" + std::to_string(controller));
    // Pitch bend rests in the middle of the normalized range, since it moves both ways; the other
    // controllers rest at 0.
    const ParamValue atRest = controller == kPitchBendController ? 0.5 : 0.0;
    parameters.addParameter(title.c_str(), nullptr, 0, atRest, ParameterInfo::kIsHidden,
                            static_cast<Steinberg::int32>(ControllerParamId(channel, controller)));
}

}  // namespace

void RegisterUnits(EditControllerEx1& controller) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The controller takes ownership of the unit, as the container below does of the
        // parameters, so nothing here deletes them.
        controller.addUnit(new Unit(Widen(SlotName(slot)).c_str(), kFirstSlotUnitId + slot));
    }
    controller.addUnit(new Unit(u"Global", kGlobalUnitId));
}

void RegisterParameters(ParameterContainer& parameters) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const SlotTarget target : kSlotTargets) {
            // Targets that belong to a scene are left out. `ReportEdit` drops a change whose id
            // finds no parameter.
            if (!IsSceneTarget(target)) {
                parameters.addParameter(MakeSlotParameter(slot, target));
            }
        }
    }
    parameters.addParameter(MakeSceneParameter());
    for (int channel = 0; channel < kMidiChannelCount; ++channel) {
        for (int controller = 0; controller < kControllerParamsPerChannel; ++controller) {
            AddControllerParameter(parameters, channel, controller);
        }
    }
}

}  // namespace kuv
