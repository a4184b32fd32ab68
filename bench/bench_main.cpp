// The benchmarks' entry point: Google Benchmark's own, except that a benchmark that stopped with an
// error fails the run (exit 1), so a smoke run catches one that no longer runs. One skipped because
// the machine has no window is only reported.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchWindow.h"

namespace {

class FailureCountingReporter : public benchmark::ConsoleReporter {
public:
    std::vector<std::string> failures;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) continue;
            if (run.error_message.rfind(bench::kNoWindow, 0) == 0) continue;
            failures.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& f : reporter.failures) std::fprintf(stderr, "benchmark failed: %s\n", f.c_str());
    return reporter.failures.empty() ? 0 : 1;
}
