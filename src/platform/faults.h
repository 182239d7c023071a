// The switches that make a port misbehave on purpose, such as "files full".
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::platform {

// Each port declares its targets when it is made and asks for their mode as it works. Safe on any thread.
class Faults {
 public:
  static constexpr std::string_view Off = "off";

  struct Target {
    std::vector<std::string> Modes;
    std::string Current{Off};
  };

  // Declaring a target again keeps its current mode.
  void Declare(std::string_view target, std::vector<std::string> modes);

  // Throws std::invalid_argument for a target or mode that nobody has declared.
  void Set(std::string_view target, std::string_view mode);

  std::string Mode(std::string_view target) const;
  bool Is(std::string_view target, std::string_view mode) const { return Mode(target) == mode; }

  std::map<std::string, Target, std::less<>> Targets() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Target, std::less<>> targets_;
};

}  // namespace lorvane::platform
