/*
 * Declares the processor and the controller to the host as two separate classes, pairing the id of
 * each with the function that creates it. The controller's id here must equal the one that the
 * processor's constructor sets, since the host uses that one to find the matching controller.
 */
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <public.sdk/source/main/pluginfactory.h>

#include "platform/maker.h"
#include "plugin/class_ids.h"
#include "plugin/controller.h"
#include "plugin/processor.h"

// The processor hands the controller a raw address, so it must not claim to be distributable.
constexpr int kClassFlags = 0;

BEGIN_FACTORY_DEF(kuv::maker::kName, kuv::maker::kWebSite, kuv::maker::kEmail)

DEF_CLASS2(INLINE_UID_FROM_FUID(kuv::KuvSampleProcessorUID), PClassInfo::kManyInstances,
           kVstAudioEffectClass, "Kuv Sample", kClassFlags, Vst::PlugType::kInstrumentSampler,
           KUV_VERSION, kVstVersionString, kuv::KuvSampleProcessor::createInstance)

DEF_CLASS2(INLINE_UID_FROM_FUID(kuv::KuvSampleControllerUID), PClassInfo::kManyInstances,
           kVstComponentControllerClass, "Kuv SampleController", kClassFlags, "", KUV_VERSION,
           kVstVersionString, kuv::KuvSampleController::createInstance)

END_FACTORY
