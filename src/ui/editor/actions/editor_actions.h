#pragma once

#include "ui/editor/actions/library_actions.h"
#include "ui/editor/actions/sampler_actions.h"
#include "ui/editor/actions/sequencer_actions.h"

namespace kuv::vst3 {

/// Every action object of the editor, made once with the editor and kept across reopenings.
/// The order of the members is the order in which each may use the ones before it.
struct EditorActions {
    explicit EditorActions(const ActionContext& context)
        : sampler{context}, sequencer{context}, library{context, sampler, sequencer} {}

    SamplerActions sampler;
    SequencerActions sequencer;
    LibraryActions library;

    void Tick(TickStep step) {
        sampler.Tick(step);
        sequencer.Tick(step);
        library.Tick(step);
    }
    void OnDocumentReplaced() {
        sampler.OnDocumentReplaced();
        sequencer.OnDocumentReplaced();
        library.OnDocumentReplaced();
    }
    /// The views are rebuilt: ends a held note, a preview or a recording. The modes go on.
    void OnRebuild() {
        sampler.OnClose();
        sequencer.OnClose();
        library.OnRebuild();
    }
    /// The window closes: the same, and the modes end.
    void OnClose() {
        sampler.OnClose();
        sequencer.OnClose();
        library.OnClose();
    }
};

}  // namespace kuv::vst3
