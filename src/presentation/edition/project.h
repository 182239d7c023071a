// The editions of the game, and the one that this build is.
#pragma once

#include <cstdint>
#include <string_view>

namespace lorvane::presentation {

// One edition, or a set of them joined with `|`.
enum class Projects : std::int32_t { None = 0, Pimbel = 1, Kestrine = 2, Lorvane = 4, DraventaFlat = 8 };

constexpr Projects operator|(Projects left, Projects right) {
  return static_cast<Projects>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

struct Project {
  enum class ProjectDefine { PIMBEL, KESTRINE, LORVANE, DRAVENTAFLAT };

  static constexpr Projects Current = Projects::Lorvane;

  static constexpr std::string_view ProjectName = "Lorvane";
  static constexpr std::string_view FolderName = "tavo";
  static constexpr std::string_view DefineName = "lorvane";
  static constexpr std::string_view SupportEmail = "support@lorvane.example";
  static constexpr std::string_view SupportEmailSubject = "Lorvane support";
  static constexpr std::string_view AndroidUrl = "https://lorvane.example/android";
  static constexpr std::string_view IosUrl = "https://lorvane.example/ios";
  // Where the edition's stand-ins and its own assets are kept in the source tree.
  static constexpr std::string_view MockInstallerPath = "tests/support";
  static constexpr std::string_view IncludeFolder = "assets";
};

constexpr bool Holds(Projects set, Projects edition = Project::Current) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(edition)) != 0;
}

}  // namespace lorvane::presentation
