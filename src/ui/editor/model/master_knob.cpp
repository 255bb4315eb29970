/*
 * Works in halves of the travel, where 1.0 is the middle and 0 dB, and squares going back to undo
 * the square root.
 */
#include "ui/editor/model/master_knob.h"

#include <algorithm>
#include <cmath>

namespace kuv::vst3 {
namespace {

constexpr double kMiddle = kMasterKnobMax / 2.0;
constexpr double kBoostDb = 12.0;
constexpr double kCutDb = 48.0;

}  // namespace

int MasterDbFromKnob(double knobValue) {
    const double halves = std::clamp(knobValue / kMiddle, 0.0, 2.0);
    // Knob 250 is 0.5 halves, and (0.707 - 1) * 48 rounds to -14 dB.
    const double db = halves > 1.0 ? (halves - 1.0) * kBoostDb : (std::sqrt(halves) - 1.0) * kCutDb;
    return static_cast<int>(std::lround(db));
}

int MasterKnobFromDb(int db) {
    const double halves = db > 0 ? 1.0 + db / kBoostDb : std::pow(1.0 + db / kCutDb, 2);
    return static_cast<int>(std::lround(halves * kMiddle));
}

}  // namespace kuv::vst3
