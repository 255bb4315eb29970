#pragma once

#include <optional>

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// The preview of the selected slot's played part, and its level. The waveform editor shows both;
/// the engine plays the preview and reports nothing back. User-interface thread only.
class Audition {
public:
    static constexpr int kDefaultLevel = 71;
    /// How long the level stays in view after a preview or a change of it.
    static constexpr double kLevelShownMs = 3000.0;

    explicit Audition(const ActionContext& context) : context_{context} {}

    /// Nothing for a slot without frames.
    void Start();
    /// Only while a preview plays.
    void Stop();
    /// A slot without sample data is not previewed.
    void Restart();
    /// 0..100. An unchanged level is not sent again.
    void SetLevel(int level);

    [[nodiscard]] bool Playing() const { return auditioning_; }
    [[nodiscard]] int Level() const { return previewLevel_; }
    /// While a preview plays, and for a while after it or after a change of level.
    [[nodiscard]] bool LevelShown() const { return auditioning_ || levelShownUntilMs_ > 0.0; }
    /// Where the preview has got to, in frames of the sample; nothing while none plays. It rests at
    /// the played part's end once the engine is done.
    [[nodiscard]] std::optional<double> PlayPosition() const;

    /// Once per tick: hides the level once its time has passed.
    void Tick();

private:
    ActionContext context_;
    bool auditioning_ = false;
    double auditionStartMs_ = 0.0;
    int auditionRate_ = 0;  ///< 0 when the sample does not decode.
    int previewLevel_ = kDefaultLevel;
    double levelShownUntilMs_ = 0.0;
};

}  // namespace kuv::vst3
