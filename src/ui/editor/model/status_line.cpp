/*
 * Keeps the texts until a deadline on the caller's clock: shown at 1000 ms, they go with the first
 * ClearIfExpired from 4000 ms on.
 */
#include "ui/editor/model/status_line.h"

#include <utility>

namespace kuv::vst3 {

void StatusLine::Show(std::string title, std::string value, double nowMs) {
    title_ = std::move(title);
    value_ = std::move(value);
    lastChangedDeadlineMs_ = nowMs + kShownMs;
}

void StatusLine::ClearIfExpired(double nowMs) {
    if (nowMs >= lastChangedDeadlineMs_) {
        title_.clear();
        value_.clear();
    }
}

}  // namespace kuv::vst3
