#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace kuv::bench {

/// One line of the speed table: a measurement as a ratio to another one from the same run.
struct Figure {
    std::string_view load;
    std::string_view measured;
    /// Empty when the measured benchmark works out the ratio itself, as its counter "ratio".
    std::string_view yardstick;
    /// The ratio that is to be reached: at most this much.
    double reach;
    /// Its benchmark waits for a part that is not there yet, and it counts as neither reached
    /// nor missed.
    bool pending = false;
};

/// The console's report, and the fastest CPU time of each benchmark for the table.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints the ratios. False when one was out of reach or could not be measured, unless it is
    /// pending.
    bool PrintFigures(std::span<const Figure> figures) const;

private:
    [[nodiscard]] std::optional<double> RatioOf(const Figure& figure) const;

    /// By the benchmark's name, without the arguments of its run. In nanoseconds per iteration;
    /// a benchmark that failed its check has none.
    std::map<std::string, double, std::less<>> fastest_;
    std::map<std::string, double, std::less<>> ratios_;
    std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace kuv::bench
