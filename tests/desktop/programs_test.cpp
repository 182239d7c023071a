// The programs as a player or a packager meets them: their command lines, and the game installed elsewhere.
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/packaged.h"
#include "support/desktop/virtual_display.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

fs::path BuildFolder() { return fs::canonical(PackagedFolder() / "../.."); }

struct Outcome {
  int Status = -1;
  std::string Out;
  std::string Error;
};

// Runs a shell command, with what it writes to each stream.
Outcome RunShell(const std::string& command) {
  const TemporaryFolder scratch;
  const fs::path error = scratch.Path() / "error";
  FILE* pipe = popen(fmt::format("( {} ) 2>'{}'", command, error.string()).c_str(), "r");
  Outcome outcome;
  for (int letter; (letter = std::fgetc(pipe)) != EOF;) outcome.Out += static_cast<char>(letter);
  const int status = pclose(pipe);
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.Error = ReadWholeFile(error);
  return outcome;
}

TEST(Programs, EachExplainsItselfTellsItsVersionAndRefusesWhatItDoesNotKnowInOneLine) {
  const TemporaryFolder data;
  const std::string folder = data.Path().string();
  // The arguments that each needs, before the one that it must refuse.
  for (const auto& [program, needs] : std::vector<std::pair<std::string, std::string>>{
           {"lorvane", ""},
           {"lorvane-driver", fmt::format("--data '{}'", folder)},
           {"lorvane-server", fmt::format("--db '{}/server.db'", folder)},
           {"lorvane-content", "words en"},
           {"lorvane-artwork", "index . out"},
       }) {
    SCOPED_TRACE(program);
    const std::string path = fmt::format("'{}'", (BuildFolder() / "bin" / program).string());

    const Outcome help = RunShell(path + " --help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_THAT(help.Out, HasSubstr("Usage: "));
    EXPECT_THAT(help.Out, HasSubstr("--version"));

    const Outcome version = RunShell(path + " --version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_THAT(version.Out, MatchesRegex(program + " [0-9]+\\.[0-9]+\\.[0-9]+\n"));

    for (const std::string& wrong :
         {fmt::format("{} --colour=blue", needs), fmt::format("--colour=blue {}", needs)}) {
      const Outcome refused = RunShell(fmt::format("{} {}", path, wrong));
      EXPECT_NE(refused.Status, 0) << wrong;
      EXPECT_THAT(refused.Error, MatchesRegex(program + ": [^\n]*--colour[^\n]*\n")) << wrong;
      EXPECT_EQ(refused.Out, "") << wrong;
    }
  }
}

// A fresh prefix, far from the build, holds a game that finds its data there and a menu entry that starts it.
TEST(Installation, GivesAGameThatRunsFromItsPrefixWithAValidMenuEntry) {
  const TemporaryFolder prefix;
  const Outcome install = RunShell(
      fmt::format("cmake --install '{}' --prefix '{}'", BuildFolder().string(), prefix.Path().string()));
  ASSERT_EQ(install.Status, 0) << install.Error;

  const fs::path entry = prefix.Path() / "share/applications/lorvane.desktop";
  const Outcome validation = RunShell(fmt::format("desktop-file-validate '{}'", entry.string()));
  EXPECT_EQ(validation.Status, 0);
  EXPECT_EQ(validation.Out + validation.Error, "");
  const fs::path game = prefix.Path() / "bin/lorvane";
  EXPECT_THAT(ReadWholeFile(entry), HasSubstr(fmt::format("\nExec=\"{}\"\n", game.string())));
  EXPECT_TRUE(fs::is_regular_file(prefix.Path() / "share/icons/hicolor/256x256/apps/lorvane.png"));

  // Played until its window shows and a new player's profile is on disk, then closed as a desktop would.
  const VirtualDisplay display;
  const TemporaryFolder data;
  const Outcome played = RunShell(
      fmt::format("SDL_AUDIODRIVER=dummy '{0}' --data '{1}' --backend off & game=$!; "
                  "timeout 120 xdotool search --sync --onlyvisible --name Lorvane >/dev/null; "
                  "for i in $(seq 600); do [ -s '{1}/user-defaults.json' ] && break; sleep 0.1; done; "
                  "kill $game; wait $game; echo closed=$?",
                  game.string(), data.Path().string()));
  EXPECT_THAT(played.Out, ContainsRegex("closed=0\n$")) << played.Error;
  EXPECT_TRUE(fs::is_regular_file(data.Path() / "user-defaults.json")) << played.Error;
}

}  // namespace
}  // namespace lorvane
