#pragma once

#include <memory>

#include <public.sdk/source/vst/vstaudioeffect.h>

namespace kuv {

struct AudioEngine;

/// The plug-in's audio component: it declares the buses and forwards the host's calls to the
/// engine, which holds all state.
class KuvSampleProcessor : public Steinberg::Vst::AudioEffect {
public:
    /// Null when there is not enough memory.
    static Steinberg::FUnknown* createInstance(void* context);

    KuvSampleProcessor();

    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    /// Keeps a take that no editor has collected.
    Steinberg::tresult PLUGIN_API terminate() override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 size) override;
    /// Also tells the controller where the engine is.
    Steinberg::tresult PLUGIN_API connect(Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    /// Deactivating keeps a take that no editor has collected.
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* stream) override;
    /// An unusable chunk changes nothing, and is still answered with `kResultOk`.
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* stream) override;

private:
    /// Shared with the controller and the editors, which the host may release later.
    const std::shared_ptr<AudioEngine> engine_;
};

}  // namespace kuv
