/*
 * Gathers results while the benchmarks report and afterwards turns them into a table of ratios
 * with one overall verdict. The reports fill three maps keyed by benchmark name, and the table
 * reads nothing else, so it has to be printed after the runs.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace kuv::bench {
namespace {

// `printf` takes the precision of `%.*s` as an `int`; it is needed because a `string_view` need
// not end in a null character.
int Width(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        // A failed run leaves only its message, and aggregate rows such as a mean are passed over.
        if (run.error_occurred) {
            failures_[name] = run.error_message;
        } else if (run.run_type == Run::RT_Iteration) {
            if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
                ratios_[name] = ratio->second;
            }
            // The reported time is in the run's own unit, so 2.5 ms becomes 2.5 / 1e3 * 1e9 =
            // 2,500,000 ns, and benchmarks with different units can be divided by each other.
            const double nanoseconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            // Of repeated runs the smallest time stays: `try_emplace` leaves an existing entry
            // alone, and the minimum then decides.
            const auto [entry, isNew] = fastest_.try_emplace(name, nanoseconds);
            entry->second = std::min(entry->second, nanoseconds);
        }
    }
}

std::optional<double> FigureReporter::RatioOf(const Figure& figure) const {
    if (figure.yardstick.empty()) {
        const auto ratio = ratios_.find(figure.measured);
        return ratio != ratios_.end() ? std::optional{ratio->second} : std::nullopt;
    }
    const auto measured = fastest_.find(figure.measured);
    const auto yardstick = fastest_.find(figure.yardstick);
    if (measured == fastest_.end() || yardstick == fastest_.end()) {
        return std::nullopt;
    }
    return measured->second / yardstick->second;
}

bool FigureReporter::PrintFigures(std::span<const Figure> figures) const {
    bool allReached = true;
    std::printf("\n%-60s %8s %8s\n", "load", "ratio", "reach");
    for (const Figure& figure : figures) {
        const std::optional<double> ratio = RatioOf(figure);
        if (!ratio) {
            const auto failure = failures_.find(figure.measured);
            std::printf("%-60.*s %8s %8.2f  %s\n", Width(figure.load), figure.load.data(), "-",
                        figure.reach,
                        failure != failures_.end() ? failure->second.c_str() : "not measured");
            allReached = allReached && figure.pending;
            continue;
        }
        const bool reached = *ratio <= figure.reach;
        allReached = allReached && reached;
        std::printf("%-60.*s %8.3f %8.2f  %s\n", Width(figure.load), figure.load.data(), *ratio,
                    figure.reach, reached ? "" : "OUT OF REACH");
    }
    return allReached;
}

}  // namespace kuv::bench
