// A recorded sound or piece of music.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace lorvane::inline engine {

struct Sound {
  std::string Address;
  std::filesystem::path File;
  std::chrono::duration<double> Length{};
};

// Empty where a sound is missing.
using SoundPtr = std::shared_ptr<const Sound>;

// Needs no audio device and reads no samples. None when the file is missing or damaged.
std::optional<std::chrono::duration<double>> ReadWavLength(const std::filesystem::path& file);

}  // namespace lorvane::inline engine
