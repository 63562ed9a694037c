#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "busy_cores.hpp"
#include "platform/system/heap.hpp"
#include "platform/window/window.hpp"

int main(int argc, char** argv) try {
    platform::recycleLargeBlocks();
    // Sound is decoded and mixed as ever, and then thrown away.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const int busyCores = bench::takeBusyOption(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::AddCustomContext("busy_cores", std::to_string(busyCores));
    const bench::BusyCores load(busyCores);
    // Held throughout, since a virtual display starts afresh whenever its last client leaves.
    const platform::Video video(platform::Video::Output::Display);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pindrel-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
