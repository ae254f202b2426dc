#pragma once
// What every benchmark program shares: one main (Qt application, offscreen unless a
// display is chosen, failures shown on stderr) that runs the benchmarks in a work
// folder of its own, and the sample data files, made once per run for each size.

#include <string>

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

}  // namespace bench
