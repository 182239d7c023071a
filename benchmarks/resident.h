// The memory that a process holds in RAM, as the system counts it.
#pragma once

#include <cstdio>

#include <unistd.h>

namespace lorvane {

inline double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace lorvane
