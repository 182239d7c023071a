// Makes the word lists, definitions and puzzles that are packaged with the game.

#include <cstdlib>
#include <exception>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "../command_line.h"
#include "content/build_content.h"
#include "content/content_error.h"
#include "content/package/package_files.h"
#include "content/review.h"
#include "content/validation/package_rules.h"
#include "data/package/content_catalog.h"
#include "data/package/package_layout.h"

namespace {

using namespace lorvane;

// Works in memory until the check has passed: a fault throws before WritePackage, so the files
// already in the folder stay as they were.
void Package(const content::BuildOptions& options, const std::filesystem::path& assets,
             const std::filesystem::path& folder) {
  const auto rules = content::ReadPlayRules(assets);
  const auto languages = content::BuildContent(data::PackagedLanguages, options);
  const auto files = content::EncodePackage(languages);
  // Decodes the catalogue from the encoded bytes, so that the check covers the encoding too.
  const auto faults = content::CheckCatalogue(data::ContentCatalog::Decode(files.at(data::CataloguePath())),
                                              data::PackagedLanguages, rules);
  // Throws one error with a fault to each line, so main prints the whole list at once.
  if (!faults.empty()) throw content::ContentError(fmt::format("{}", fmt::join(faults, "\n")));
  content::WritePackage(files, folder);
  for (const auto& language : languages) fmt::print("{}", content::Summarize(language));
}

// Builds a list of one language through the same BuildContent as the package and takes the first
// result, so it needs at least one back.
content::LanguageContent BuildOnly(const std::string& language, const content::BuildOptions& options) {
  return content::BuildContent(std::array{data::ParseLanguage(language)}, options).front();
}

}  // namespace

int main(int argc, char** argv) {
  // The range of --threads is checked only on a value that is typed, not on this default.
  content::BuildOptions options{.ListsFolder = "assets/words",
                                .Threads = std::thread::hardware_concurrency()};
  std::filesystem::path folder;
  std::filesystem::path assets = "assets";
  std::string language;
  bool drawsBoards = false;

  CLI::App app("Makes Lorvane's word lists, definitions and puzzles");
  SetUpCommandLine(app, "lorvane-content");
  // Exactly one command must be named. The options below belong to the program and not to a
  // command, so they go before its name, as in "--threads 4 package out".
  app.require_subcommand(1);
  app.add_option("--lists", options.ListsFolder, "Our own word lists")->capture_default_str();
  app.add_option("--prefix", options.SystemPrefix, "Where the source packages are installed")
      ->capture_default_str();
  app.add_option("--threads", options.Threads, "Languages made at once")->check(CLI::Range(1, 64));

  auto* package = app.add_subcommand("package", "Write the packaged files of every language");
  package->add_option("folder", folder)->required();
  package->add_option("--assets", assets, "The game's assets, whose settings the levels must suit")
      ->capture_default_str();
  package->callback([&] { Package(options, assets, folder); });

  auto* puzzles = app.add_subcommand("puzzles", "Print a language's puzzles");
  puzzles->add_option("language", language)->required();
  puzzles->add_flag("--boards", drawsBoards, "Draw each board");
  puzzles->callback(
      [&] { fmt::print("{}", content::ListPuzzles(BuildOnly(language, options), drawsBoards)); });

  auto* words = app.add_subcommand("words", "Print a language's words, their use and their definitions");
  words->add_option("language", language)->required();
  words->callback([&] { fmt::print("{}", content::ListWords(BuildOnly(language, options))); });

  try {
    // The command's callback runs within this call, once the options are stored, so errors from
    // the build arrive here too. ParseError must be caught first, as it is also a std::exception;
    // --help and --version come by it and exit with 0.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lorvane-content: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
