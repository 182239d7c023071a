#include "engine/audio/sound.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace lorvane::inline engine {
namespace {

using Field = std::array<char, 4>;

constexpr std::streamoff ByteRateOffset = 8;

Field ReadField(std::istream& file) {
  Field field{};
  file.read(field.data(), field.size());
  return field;
}

std::string ReadTag(std::istream& file) {
  const Field field = ReadField(file);
  return {field.begin(), field.end()};
}

std::uint32_t ReadNumber(std::istream& file) {
  const Field field = ReadField(file);
  return std::accumulate(field.rbegin(), field.rend(), std::uint32_t{0}, [](std::uint32_t high, char byte) {
    return high << 8 | static_cast<std::uint8_t>(byte);
  });
}

bool ReadHeader(std::istream& file) {
  if (ReadTag(file) != "RIFF") return false;
  ReadNumber(file);
  return ReadTag(file) == "WAVE";
}

}  // namespace

std::optional<std::chrono::duration<double>> ReadWavLength(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff fileSize = file.tellg();
  if (!ReadHeader(file.seekg(0))) return std::nullopt;

  std::uint32_t bytesPerSecond = 0;
  while (true) {
    const std::string tag = ReadTag(file);
    const std::streamoff size = ReadNumber(file);
    const std::streamoff start = file.tellg();
    if (!file || start + size > fileSize) return std::nullopt;
    if (tag == "fmt ") bytesPerSecond = ReadNumber(file.seekg(start + ByteRateOffset));
    if (tag == "data" && bytesPerSecond > 0) {
      return std::chrono::duration<double>(static_cast<double>(size) / bytesPerSecond);
    }
    file.seekg(start + size + size % 2);  // chunks start on even offsets
  }
}

}  // namespace lorvane::inline engine
