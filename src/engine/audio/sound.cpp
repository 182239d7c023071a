/*
 * Learns a WAV file's format and where its samples lie from its headers. ReadWavLayout checks the
 * opening tags, then walks from chunk to chunk until it meets a data chunk that follows a format
 * chunk; ReadWavLength turns the result into seconds. The small readers report no failure
 * themselves: a short read leaves zeros in the field and fails the stream, which the walk tests.
 */
#include "engine/audio/sound.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace lorvane::inline engine {
namespace {

using Field = std::array<char, 4>;

Field ReadField(std::istream& file) {
  Field field{};
  file.read(field.data(), field.size());
  return field;
}

std::string ReadTag(std::istream& file) {
  const Field field = ReadField(file);
  return {field.begin(), field.end()};
}

// Little-endian, as every number of the file.
std::uint32_t ReadNumber(std::istream& file) {
  // Taken from the last byte to the first, so the last ends up highest: 44 AC 00 00 gives 0xAC44,
  // or 44100. The unsigned cast keeps bytes from 0x80 up from spreading their sign over the rest.
  const Field field = ReadField(file);
  return std::accumulate(field.rbegin(), field.rend(), std::uint32_t{0}, [](std::uint32_t high, char byte) {
    return high << 8 | static_cast<std::uint8_t>(byte);
  });
}

std::uint16_t ReadShort(std::istream& file) {
  std::array<char, 2> field{};
  file.read(field.data(), field.size());
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(field[1]) << 8 |
                                    static_cast<std::uint8_t>(field[0]));
}

bool ReadHeader(std::istream& file) {
  if (ReadTag(file) != "RIFF") return false;
  ReadNumber(file);
  return ReadTag(file) == "WAVE";
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& path) {
  // Opened at its end, so that the position is the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff fileSize = file.tellg();
  if (!ReadHeader(file.seekg(0))) return std::nullopt;

  std::optional<WavLayout> layout;
  while (true) {
    const std::string tag = ReadTag(file);
    const std::streamoff size = ReadNumber(file);
    const std::streamoff start = file.tellg();
    // Also ends the walk when no data chunk is found, as reading a tag past the last chunk fails
    // the stream.
    if (!file || start + size > fileSize) return std::nullopt;
    if (tag == "fmt ") {
      layout.emplace();
      layout->Encoding = ReadShort(file);
      layout->Channels = ReadShort(file);
      layout->Rate = static_cast<int>(ReadNumber(file));
      layout->BytesPerSecond = ReadNumber(file);
      ReadShort(file);  // the bytes of a frame
      layout->Bits = ReadShort(file);
      // ReadWavLength divides by this rate.
      if (!file || layout->BytesPerSecond == 0) return std::nullopt;
    }
    if (tag == "data" && layout) {
      layout->DataOffset = static_cast<std::uint64_t>(start);
      layout->DataBytes = static_cast<std::uint64_t>(size);
      return layout;
    }
    // Counted from the chunk's start, however much of it was read: after 5 bytes the next chunk
    // begins 6 further on.
    file.seekg(start + size + size % 2);  // chunks start on even offsets
  }
}

std::optional<std::chrono::duration<double>> ReadWavLength(const std::filesystem::path& path) {
  const auto layout = ReadWavLayout(path);
  if (!layout) return std::nullopt;
  // For example, 176400 bytes at 88200 a second last 2 seconds.
  return std::chrono::duration<double>(static_cast<double>(layout->DataBytes) / layout->BytesPerSecond);
}

}  // namespace lorvane::inline engine
