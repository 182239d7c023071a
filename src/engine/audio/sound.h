// A recorded sound or piece of music.
#pragma once

#include <chrono>
#include <cstdint>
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

// How a WAV file holds its samples, from its header.
struct WavLayout {
  std::uint16_t Encoding = 0;  // 1 for plain samples
  int Channels = 0;
  int Rate = 0;  // frames a second
  int Bits = 0;  // in each sample
  std::uint32_t BytesPerSecond = 0;
  std::uint64_t DataOffset = 0;  // from the start of the file
  std::uint64_t DataBytes = 0;
};

// Reads no samples. None when the file is missing or damaged.
std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& file);
// Needs no audio device and reads no samples. None when the file is missing or damaged.
std::optional<std::chrono::duration<double>> ReadWavLength(const std::filesystem::path& file);

}  // namespace lorvane::inline engine
