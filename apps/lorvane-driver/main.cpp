/*
 * Plays the game by text: each line of standard input goes to driver::Execute, and its answer is
 * printed and flushed at once, so a caller can wait for it before sending more. It ends when the
 * input does or the game has quit.
 */
#include <cstdio>
#include <iostream>

#include <fmt/format.h>

#include "../launch_flags.h"
#include "driver/commands.h"
#include "driver/driver.h"

using namespace lorvane;

int main(int argc, char** argv) try {
  driver::DriverOptions options;
  CLI::App app("Runs Lorvane with no window, by commands on standard input (see docs/driver.md)");
  AddLaunchFlags(app, "lorvane-driver", options.Launch);
  // AddLaunchFlags leaves --data optional and must run first, or there would be no such option to
  // find.
  app.get_option("--data")->required();
  app.add_option("--seed", options.Seed, "Of the random numbers");
  app.add_option_function<std::string>(
      "--now",
      [&options](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T10:00:00");
        options.Now = *now;
      },
      "The local time to start at");
  CLI11_PARSE(app, argc, argv);

  driver::Driver game(options);
  // HasQuit is asked first, or the loop would wait for one more line after quitting.
  for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
    std::cout << driver::Execute(game, line).Dump() << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lorvane-driver: {}\n", error.what());
  return 1;
}
