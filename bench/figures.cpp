#include "figures.h"

#include <algorithm>
#include <cstdio>

namespace kuv::bench {
namespace {

int Width(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string name = run.run_name.str();
        if (run.error_occurred) {
            failures_[name] = run.error_message;
        } else if (run.run_type == Run::RT_Iteration) {
            const double nanoseconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            const auto [entry, isNew] = fastest_.try_emplace(name, nanoseconds);
            entry->second = std::min(entry->second, nanoseconds);
        }
    }
}

bool FigureReporter::PrintFigures(std::span<const Figure> figures) const {
    bool allReached = true;
    std::printf("\n%-56s %8s %8s\n", "load", "ratio", "reach");
    for (const Figure& figure : figures) {
        const auto measured = fastest_.find(figure.measured);
        const auto yardstick = fastest_.find(figure.yardstick);
        if (measured == fastest_.end() || yardstick == fastest_.end()) {
            const auto failure = failures_.find(figure.measured);
            std::printf("%-56.*s %8s %8.2f  %s\n", Width(figure.load), figure.load.data(), "-",
                        figure.reach,
                        failure != failures_.end() ? failure->second.c_str() : "not measured");
            allReached = allReached && figure.pending;
            continue;
        }
        const double ratio = measured->second / yardstick->second;
        const bool reached = ratio <= figure.reach;
        allReached = allReached && reached;
        std::printf("%-56.*s %8.3f %8.2f  %s\n", Width(figure.load), figure.load.data(), ratio,
                    figure.reach, reached ? "" : "OUT OF REACH");
    }
    return allReached;
}

}  // namespace kuv::bench
