#pragma once

#include <memory>

#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <public.sdk/source/vst/vsteditcontroller.h>

namespace kuv {

struct AudioEngine;

/// Presents the parameters to the host, reports the editor's edits to it, and makes the editor.
/// It keeps no document: the state travels in the processor's chunk, which it only reads to show
/// the parameters' values. User-interface thread only.
class KuvSampleController : public Steinberg::Vst::EditControllerEx1,
                            public Steinberg::Vst::IMidiMapping {
public:
    /// Null when there is not enough memory.
    static Steinberg::FUnknown* createInstance(void* context);

    ~KuvSampleController() override;

    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API terminate() override;
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage* message) override;
    /// Shows the processor's chunk in the parameters.
    Steinberg::tresult PLUGIN_API setComponentState(Steinberg::IBStream* state) override;
    /// A new editor for "editor", once the engine is known; null otherwise.
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;

    Steinberg::tresult PLUGIN_API getMidiControllerAssignment(
        Steinberg::int32 busIndex, Steinberg::int16 channel,
        Steinberg::Vst::CtrlNumber midiControllerNumber, Steinberg::Vst::ParamID& id) override;

    OBJ_METHODS(KuvSampleController, EditControllerEx1)
    DEFINE_INTERFACES
    DEF_INTERFACE(IMidiMapping)
    END_DEFINE_INTERFACES(EditControllerEx1)
    REFCOUNT_METHODS(EditControllerEx1)

private:
    void AdoptEngine(std::shared_ptr<AudioEngine> engine);
    void InstallEngineCallbacks();
    /// Takes the callbacks back, since the processor or an editor may outlive the controller.
    void ReleaseEngine() noexcept;
    /// A whole host edit, unless the parameter is unknown or has this value already.
    void ReportEdit(Steinberg::Vst::ParamID id, int plainValue);

    std::shared_ptr<AudioEngine> engine_;  ///< Null until the processor's message arrives.
};

}  // namespace kuv
