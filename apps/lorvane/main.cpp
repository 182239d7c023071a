/*
 * Hands the parsed launch options to desktop::Play, and turns an exception that escapes it into
 * one line on stderr and exit code 1.
 */
#include <cstdio>

#include <fmt/format.h>

#include "../launch_flags.h"
#include "desktop/window/play.h"

int main(int argc, char** argv) try {
  lorvane::desktop::LaunchOptions options;
  CLI::App app("Lorvane, a word puzzle game");
  lorvane::AddLaunchFlags(app, "lorvane", options);
  CLI11_PARSE(app, argc, argv);

  lorvane::desktop::Play(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lorvane: {}\n", error.what());
  return 1;
}
