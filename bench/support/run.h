#pragma once
// What every benchmark program shares: one main (Qt application, offscreen unless a
// display is chosen, failures shown on stderr) that runs the benchmarks in a work
// folder of its own, and the sample data files, made once per run for each size.

#include <string>
#include <vector>

namespace bench {

// The run's work folder: a fresh temporary folder, the current directory and the
// profile folder (Kestrow.INI) while the benchmarks run, removed with all it holds
// when the run ends.
const std::string& workFolder();

// The certificate counts the register's operations are measured at.
inline constexpr int kSizes[] = {5000, 50000, 200000};

// Makes the current directory the folder of the sample files (FORMA1, KAGENT, ANIM)
// with `certificates` certificates, making them on first use in this run.
void useSample(int certificates);

// A part of a benchmark program that runs in a fresh process of its own (a first open
// of the program's files): the program started with `name` as its first argument runs
// `run` with the arguments after it instead of the benchmarks, and exits with its result.
using ChildRun = int (*)(int argc, char** argv);
bool addChildRun(const char* name, ChildRun run);
// Runs this program again as the child run `name` with `args`, and gives what it wrote
// on its standard output (empty when it failed).
std::string runChild(const char* name, const std::vector<std::string>& args);

// Drops the files from the system's cache (written back first), as a cold disk finds them.
void dropFromCache(const std::vector<std::string>& paths);
// Reads the files whole into the system's cache.
void readIntoCache(const std::vector<std::string>& paths);

}  // namespace bench
