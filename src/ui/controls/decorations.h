#pragma once

#include <string>

#include "ui/controls/static_view.h"

namespace kuv::vst3::winui {

/// The rounded frame of a panel. It lets half of a theme's picture through.
class Panel : public StaticView {
public:
    Panel(const CRect& rect, double radius, const CColor& borderColor);

    void draw(CDrawContext* context) override;

private:
    double radius_;
    CColor borderColor_;
};

/// A filled rectangle: a divider or a bar.
class Rule : public StaticView {
public:
    Rule(const CRect& rect, const CColor& color);

    void draw(CDrawContext* context) override;

private:
    CColor color_;
};

/// A centred heading with a line to each side.
class GroupLabel : public StaticView {
public:
    GroupLabel(const CRect& rect, std::string text);

    void draw(CDrawContext* context) override;
    CLASS_METHODS(GroupLabel, StaticView)

private:
    std::string text_;
};

/// The maker's word mark.
class LogoMark : public StaticView {
public:
    LogoMark(const CRect& rect, const CColor& color);

    void draw(CDrawContext* context) override;
    CLASS_METHODS(LogoMark, StaticView)

private:
    CColor color_;
};

}  // namespace kuv::vst3::winui
