// The command-line flags that the game and its driver share.
#pragma once

#include <CLI/CLI.hpp>

#include "command_line.h"
#include "desktop/launch_options.h"

namespace lorvane {

// Also the flags that every program has.
inline void AddLaunchFlags(CLI::App& app, const std::string& program, desktop::LaunchOptions& options) {
  SetUpCommandLine(app, program);
  app.add_option("--data", options.DataFolder, "The folder for the player's files")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& size) { options.Size = desktop::ParseSize(size); },
         "Such as 540x960")
      ->type_name("WxH");
  app.add_option("--locale", options.Locale, "The device's language, such as fr");
  app.add_option("--backend", options.Backend, "A server to use in place of the built-in one")
      ->type_name("URL|off");
}

}  // namespace lorvane
