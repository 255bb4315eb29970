#pragma once

#include <public.sdk/source/vst/vstaudioeffect.h>

namespace kuv {

/// The plug-in's audio component: it declares the buses and forwards the host's calls to the
/// engine, which holds all state.
class KuvSampleProcessor : public Steinberg::Vst::AudioEffect {
public:
    /// Null when there is not enough memory.
    static Steinberg::FUnknown* createInstance(void* context);

    KuvSampleProcessor();

    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 size) override;
};

}  // namespace kuv
