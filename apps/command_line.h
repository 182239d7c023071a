// What every program's command line has in common: --help, --version, and a refusal in one line.
#pragma once

#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace lorvane {

inline void SetUpCommandLine(CLI::App& app, const std::string& program) {
  app.set_version_flag("--version", fmt::format("{} {}", program, LORVANE_VERSION));
  app.failure_message([program](const CLI::App*, const CLI::Error& error) {
    return fmt::format("{}: {}; try --help\n", program, error.what());
  });
}

}  // namespace lorvane
