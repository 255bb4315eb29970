/*
 * Links the host's view of the parameters to the engine that the processor made. `notify` turns
 * the address in the processor's message into a shared engine and adopts it, which installs the
 * callbacks through which slot and scene changes become host edits. `createView` hands that engine
 * to the editor, so it gives no view before the message has come. `terminate` and the destructor
 * both release the engine, so that no callback keeps a pointer to a destroyed controller.
 */
#include "plugin/controller.h"

#include <cstring>
#include <utility>

#include "document/make_engine_hooks.h"
#include "engine/audio_engine.h"
#include "engine/parameter_ids.h"
#include "plugin/engine_message.h"
#include "plugin/parameters.h"
#include "plugin/shielded.h"
#include "plugin/state_parameters.h"
#include "plugin/streams.h"
#include "storage/midi_mappings.h"
#include "ui/editor/kuv_sample_editor_view.h"

namespace kuv {

using namespace Steinberg;

FUnknown* KuvSampleController::createInstance(void* /*context*/) {
    return Shielded(nullptr, []() -> FUnknown* {
        // FUnknown is inherited by more than one path, so the conversion has to name one of them
        // to compile.
        return static_cast<Vst::IEditController*>(new KuvSampleController);
    });
}

KuvSampleController::~KuvSampleController() {
    ReleaseEngine();
}

tresult PLUGIN_API KuvSampleController::initialize(FUnknown* context) {
    return Shielded(kResultFalse, [&]() -> tresult {
        if (const tresult result = EditControllerEx1::initialize(context); result != kResultOk) {
            return result;
        }
        RegisterUnits(*this);
        RegisterParameters(parameters);
        return kResultOk;
    });
}

tresult PLUGIN_API KuvSampleController::terminate() {
    ReleaseEngine();
    return EditControllerEx1::terminate();
}

tresult PLUGIN_API KuvSampleController::notify(Vst::IMessage* message) {
    return Shielded(kResultFalse, [&]() -> tresult {
        if (!message || !FIDStringsEqual(message->getMessageID(), kEngineMessageId)) {
            return EditControllerEx1::notify(message);
        }
        int64 address = 0;
        Vst::IAttributeList* attributes = message->getAttributes();
        if (attributes && attributes->getInt(kEngineAddressAttribute, address) == kResultOk) {
            // The address serves only as a key. One that matches no live engine leaves the
            // controller with the engine it already has, and the message still counts as handled.
            if (auto engine = FindLiveEngine(address)) {
                AdoptEngine(std::move(engine));
            }
        }
        return kResultOk;
    });
}

tresult PLUGIN_API KuvSampleController::setComponentState(IBStream* state) {
    return Shielded(kResultFalse, [&]() -> tresult {
        if (!state) {
            return kInvalidArgument;
        }
        ShowStateInParameters(*this, ReadWholeStream(*state));
        return kResultOk;
    });
}

IPlugView* PLUGIN_API KuvSampleController::createView(FIDString name) {
    return Shielded(nullptr, [&]() -> IPlugView* {
        if (!name || std::strcmp(name, Vst::ViewType::kEditor) != 0 || !engine_) {
            return nullptr;
        }
        return new vst3::KuvSampleEditorViewWin(this, engine_.get());
    });
}

tresult PLUGIN_API KuvSampleController::getMidiControllerAssignment(
    int32 busIndex, int16 channel, Vst::CtrlNumber midiControllerNumber, Vst::ParamID& id) {
    if (busIndex != 0 || channel < 0 || channel >= kMidiChannelCount || midiControllerNumber < 0 ||
        midiControllerNumber >= kControllerParamsPerChannel) {
        return kResultFalse;
    }
    // `RegisterParameters` makes its hidden parameters with this same function, so the ranges
    // accepted above must match its loops, or the host would get an id that has no parameter.
    id = ControllerParamId(channel, midiControllerNumber);
    return kResultTrue;
}

void KuvSampleController::AdoptEngine(std::shared_ptr<AudioEngine> engine) {
    // Must come before the assignment, while `engine_` still names the previous engine, or that
    // one would go on calling this controller. When the same engine arrives again, its callbacks
    // are cleared here and installed anew below.
    ReleaseEngine();
    engine_ = std::move(engine);
    InstallEngineCallbacks();

    EngineHooks hooks;
    MakeEngineHooks(hooks, engine_.get());
    ApplyMidiMappings(&hooks);
}

void KuvSampleController::InstallEngineCallbacks() {
    engine_->SlotParamCallback = [this](int slot, int targetNumber, int value) {
        const auto target = ToSlotTarget(targetNumber);
        if (IsSlot(slot) && target) {
            ReportEdit(SlotParamId(slot, *target), value);
        }
    };
    engine_->SceneCallback = [this](int scene) {
        if (IsScene(scene)) {
            ReportEdit(kSceneParamId, scene);
        }
    };
}

void KuvSampleController::ReleaseEngine() noexcept {
    // Emptying the member first makes a second call harmless, as when the destructor follows
    // `terminate`. The local reference keeps the engine alive until both callbacks are cleared.
    if (const auto engine = std::exchange(engine_, nullptr)) {
        engine->SlotParamCallback = nullptr;
        engine->SceneCallback = nullptr;
    }
}

void KuvSampleController::ReportEdit(Vst::ParamID id, int plainValue) {
    const Vst::Parameter* parameter = getParameterObject(id);
    if (!parameter) {
        return;
    }
    const Vst::ParamValue normalized = parameter->toNormalized(plainValue);
    if (normalized == parameter->getNormalized()) {
        return;
    }
    beginEdit(id);
    // `performEdit` only informs the host, so the controller's own parameter is set separately.
    // The value stored here is what the comparison above meets next time, which ends a repeated
    // report of the same value.
    setParamNormalized(id, normalized);
    performEdit(id, normalized);
    endEdit(id);
}

}  // namespace kuv
