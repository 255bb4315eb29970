/*
 * Turns a text outline into a graphics path scaled to a rectangle. BuildLogoPath finds each
 * command letter, ReadPoints converts the numbers behind it into placed points, and
 * AppendPathCommands adds them to the path. The current point is carried from command to command,
 * because a curve needs to know where the previous piece ended.
 */
#include "ui/controls/logo_path.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include <vstgui/lib/cdrawcontext.h>

namespace kuv::vst3::winui {
namespace {

// The extent of the outline's coordinates. Change these together with kLogoOutline, or the scale
// and centring will be off.
constexpr double kLogoWidth = 3032.23;
constexpr double kLogoHeight = 781.25;

/// Absolute commands as in SVG: the stem and the arms of the k, the u, the v, and a pad.
constexpr std::string_view kLogoOutline =
    "M 0 0 180 0 180 781.25 0 781.25 Z "
    "M 215 475.625 605 170 885 170 495 475.625 885 781.25 605 781.25 Z "
    "M 990 170 1170 170 1170 500 Q 1170 621.25 1300 621.25 L 1560 621.25 Q 1690 621.25 1690 500 "
    "L 1690 170 1870 170 1870 510 Q 1870 781.25 1580 781.25 L 1280 781.25 Q 990 781.25 990 510 Z "
    "M 1970 170 2180 170 2420 580 2660 170 2870 170 2510 781.25 2330 781.25 Z "
    "M 2872.23 581.25 2992.23 581.25 Q 3032.23 581.25 3032.23 621.25 L 3032.23 741.25 "
    "Q 3032.23 781.25 2992.23 781.25 L 2872.23 781.25 Q 2832.23 781.25 2832.23 741.25 "
    "L 2832.23 621.25 Q 2832.23 581.25 2872.23 581.25 Z";

/// The points whose coordinates `numbers` lists, each scaled and then moved by `origin`.
std::vector<CPoint> ReadPoints(std::string_view numbers, const CPoint& origin, double scale) {
    // Reads one number and drops it from the front of the text. At a command letter or at the end
    // nothing is parsed and it returns false, which ends the list of points; so callers can pass
    // all the remaining outline.
    const auto read = [&numbers](double& number) {
        numbers.remove_prefix(std::min(numbers.find_first_not_of(' '), numbers.size()));
        const auto result =
            std::from_chars(numbers.data(), numbers.data() + numbers.size(), number);
        numbers.remove_prefix(result.ptr - numbers.data());
        return result.ec == std::errc{};
    };
    std::vector<CPoint> points;
    for (CPoint point; read(point.x) && read(point.y);) {
        points.push_back(origin + point * scale);
    }
    return points;
}

void AppendPathCommands(VSTGUI::CGraphicsPath& path, char command,
                        const std::vector<CPoint>& points, CPoint& current) {
    if (command == 'Z') {
        path.closeSubpath();
    } else if (command == 'Q') {
        // A quadratic curve is the cubic whose handles reach two thirds towards its control point.
        constexpr double kHandle = 2.0 / 3.0;
        // Points come in pairs, control point then end. From (1170, 500) with control (1170,
        // 621.25) and end (1300, 621.25), the handles are about (1170, 580.83) and (1213.33,
        // 621.25) in outline units.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            const CPoint& end = points[i + 1];
            path.addBezierCurve(current + (points[i] - current) * kHandle,
                                end + (points[i] - end) * kHandle, end);
            current = end;
        }
    } else {
        for (const CPoint& point : points) {
            // Only the first point of an M begins a sub-path; the exchange turns the command into
            // L, so the points after it become lines.
            if (std::exchange(command, 'L') == 'M') {
                path.beginSubpath(point);
            } else {
                path.addLine(point);
            }
            current = point;
        }
    }
}

}  // namespace

VSTGUI::SharedPointer<VSTGUI::CGraphicsPath> BuildLogoPath(CDrawContext& context,
                                                           const CRect& rect) {
    auto path = VSTGUI::owned(context.createGraphicsPath());
    if (!path) {
        return nullptr;
    }
    // The tighter side decides: a 200 x 40 rectangle gives min(0.0512, 0.066) = 0.0512, a mark
    // about 155 wide and 40 high.
    const double scale = std::min(rect.getHeight() / kLogoHeight, rect.getWidth() / kLogoWidth);
    const CPoint origin(rect.left, rect.getCenter().y - scale * kLogoHeight / 2);
    CPoint current;
    for (std::size_t at = 0; at != std::string_view::npos;
         at = kLogoOutline.find_first_of("MLQZ", at + 1)) {
        AppendPathCommands(*path, kLogoOutline[at],
                           ReadPoints(kLogoOutline.substr(at + 1), origin, scale), current);
    }
    return path;
}

}  // namespace kuv::vst3::winui
