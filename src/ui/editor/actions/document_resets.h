#pragma once

#include "ui/editor/actions/action_context.h"
#include "ui/editor/actions/sampler_actions.h"

namespace kuv::vst3 {

/// The main menu's "Initialize" and "Initialize sequencer". Each asks first; a confirmed reset
/// reaches the engine at once and is one undo step. User-interface thread only.
class DocumentResets {
public:
    DocumentResets(const ActionContext& context, SamplerActions& sampler)
        : context_{context}, sampler_{sampler} {}

    /// An empty preset and the default sequencer, switched off; the window shrinks to the
    /// sampler.
    void InitializeDocument();
    /// Every pattern and scene anew; the preset and the sequencer switch stay.
    void InitializeSequencerDocument();

private:
    void ResetWholeDocument();
    void ResetSequencer();
    /// Ends what shows or plays the samples that are about to go.
    void CloseSampleDialogs();

    ActionContext context_;
    SamplerActions& sampler_;
};

}  // namespace kuv::vst3
