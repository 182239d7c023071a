// Builds the game's pictures, sound effects and music from their sources in assets/.
#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "../command_line.h"
#include "artwork/pictures/painter.h"
#include "artwork/pictures/picture.h"
#include "artwork/sound/effect.h"
#include "artwork/sound/music.h"
#include "engine/core/packaged.h"

namespace {

namespace fs = std::filesystem;
using namespace lorvane;
using namespace lorvane::artwork;

JsonReader Read(const fs::path& file) { return JsonReader::Parse(ReadWholeFile(file), file); }

// Makes the missing folders first, since std::ofstream creates a file but not the folders above
// it.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // One test covers opening, writing and flushing: a stream that failed to open stays failed, and
  // a full disk may show only once the buffer is flushed.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void WriteEffects(const fs::path& folder, const fs::path& output) {
  const JsonReader voices = Read(folder / "voices.json");
  // Each key of effects.json names its output, so a recipe called "tap" becomes tap.wav; the
  // recipes share the one set of voices read above.
  for (const auto& [name, recipe] : Read(folder / "effects.json").Members()) {
    Write(output / (name + ".wav"), EncodeWav(RenderEffect(recipe, voices)));
  }
}

int Run(int argc, char** argv) {
  CLI::App app("Builds Lorvane's pictures, sound effects and music.");
  SetUpCommandLine(app, "lorvane-artwork");
  app.require_subcommand(1);

  // Filled by parsing and read by the actions, which hold references to them. Only one command
  // runs, so the commands can share them: font is the emoji font for pictures and the sound font
  // for music.
  fs::path source;
  fs::path output;
  fs::path font;
  const auto command = [&](const char* name, const char* description, std::function<void()> action) {
    CLI::App* added = app.add_subcommand(name, description)->callback(std::move(action));
    added->add_option("source", source)->required()->check(CLI::ExistingPath);
    added->add_option("output", output)->required();
    return added;
  };

  command("pictures", "Paints one folder of pictures",
          [&] { PaintPictures(ListPictures(source), font, output); })
      ->add_option("--emoji-font", font)
      ->required();
  command("index", "Lists the pictures of all folders", [&] { Write(output, IndexPictures(source).Dump()); });
  command("effects", "Synthesises the sound effects", [&] { WriteEffects(source, output); });
  command("music", "Plays one score", [&] { Write(output, EncodeWav(RenderMusic(Read(source), font))); })
      ->add_option("--sound-font", font)
      ->required();

  // The chosen action runs inside this parse. A command-line error or --help returns from here
  // with the parser's exit code; what the action throws goes on to main.
  CLI11_PARSE(app, argc, argv);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lorvane-artwork: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
