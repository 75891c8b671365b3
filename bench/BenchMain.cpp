/*
 * Strips --smoke from the command line, then lets the benchmark library parse the rest and run
 * what is registered. The flag makes BenchSizes offer one 16 KiB size instead of three.
 */
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "DocGen.h"

namespace {
bool gSmoke = false;
}

bool BenchSmokeRun() { return gSmoke; }

const std::size_t* BenchSizes(std::size_t& count)
{
    static const std::size_t full[] = {1u << 20, 10u << 20, 50u << 20};
    static const std::size_t smoke[] = {16u << 10};
    if (gSmoke) {
        count = 1;
        return smoke;
    }
    count = 3;
    return full;
}

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Left in, it would be reported as unrecognized and end the program with 1.
        if (std::strcmp(argv[i], "--smoke") == 0)
            gSmoke = true;
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
