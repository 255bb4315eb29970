#include "plugin/state_parameters.h"

#include "document/combined_document.h"
#include "engine/parameter_ids.h"
#include "plugin/state_chunk.h"

namespace kuv {
namespace {

using Steinberg::Vst::EditController;
using Steinberg::Vst::ParamID;

void ShowPlainValue(EditController& controller, ParamID id, int plainValue) {
    if (const Steinberg::Vst::Parameter* parameter = controller.getParameterObject(id)) {
        controller.setParamNormalized(id, parameter->toNormalized(plainValue));
    }
}

void ShowSlots(EditController& controller, const PresetDocument& preset) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const SlotTarget target : kSlotTargets) {
            if (!IsSceneTarget(target)) {
                ShowPlainValue(controller, SlotParamId(slot, target),
                               GetSlotParam(preset.slots[slot], target));
            }
        }
    }
}

}  // namespace

void ShowStateInParameters(EditController& controller, ByteSpan chunk) {
    const auto text = ReadDocumentText(chunk);
    if (!text) {
        return;
    }
    // The parameters show settings only, and reading the samples would double a restore's time.
    const CombinedDocument document{AsText(*text), CombinedDocument::Samples::LeftOut};
    if (PresetDocument preset; document.ReadSamplerSection(preset) == ReadResult::Ok) {
        ShowSlots(controller, preset);
    }
    // The scene that the processor takes as the host's, so that the host sends no launch.
    if (SequencerDocument sequencer; document.ReadSequencerSection(sequencer) == ReadResult::Ok) {
        ShowPlainValue(controller, kSceneParamId,
                       kSceneIndexRange.Clamp(sequencer.currentSceneIndex.value_or(0)));
    }
}

}  // namespace kuv
