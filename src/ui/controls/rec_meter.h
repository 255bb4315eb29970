#pragma once

#include "ui/controls/static_view.h"

namespace kuv::vst3::winui {

/// The level of the recording input, as seven segments under a scale.
class RecMeter : public StaticView {
public:
    static constexpr double kSilenceDb = -96.0;

    /// The three areas are measured from the view's top left corner.
    RecMeter(const CRect& rect, const CRect& labelArea, const CRect& tickArea,
             const CRect& segmentArea, double segmentWidth, double segmentPitch);

    /// Redraws only when that lights or darkens a segment.
    void SetLevelDb(double levelDb);
    [[nodiscard]] double LevelDb() const { return levelDb_; }

    /// An inactive meter's segments are faded and dark.
    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const { return active_; }

    [[nodiscard]] int LitSegments() const;

    void draw(CDrawContext* context) override;
    CLASS_METHODS(RecMeter, StaticView)

private:
    [[nodiscard]] CRect InView(CRect area) const { return area.offset(getViewSize().getTopLeft()); }
    void DrawScale(CDrawContext& context) const;
    void DrawSegments(CDrawContext& context) const;

    CRect labelArea_;
    CRect tickArea_;
    CRect segmentArea_;
    double segmentWidth_;
    double segmentPitch_;
    double levelDb_ = kSilenceDb;
    bool active_ = false;
};

}  // namespace kuv::vst3::winui
