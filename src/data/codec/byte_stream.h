// Reads and writes the packaged data files: a tag, then little-endian numbers, counted arrays and texts.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorvane::data {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they are");

// A packaged file is cut short, damaged or of another kind than expected.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept StoredNumber = std::integral<T> && !std::same_as<T, bool>;

class ByteWriter {
 public:
  // `tag` names the kind of file and the version of its layout.
  explicit ByteWriter(std::string_view tag) : bytes_(tag) {}

  template <StoredNumber T>
  void Write(T value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  template <StoredNumber T>
  void WriteArray(const std::vector<T>& values) {
    WriteCount(values.size());
    for (T value : values) Write(value);
  }

  void WriteFlag(bool value);
  void WriteCount(std::size_t count);
  void WriteText(std::string_view text);
  // With its length in seven-bit groups, as the profile's records have it.
  void WriteShortText(std::string_view text);

  std::string Finish() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Every operation throws FormatError rather than read outside the input.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::string_view tag);

  template <StoredNumber T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  template <StoredNumber T>
  std::vector<T> ReadArray() {
    const std::string_view raw = Take(ReadCount() * sizeof(T));
    std::vector<T> values(raw.size() / sizeof(T));
    if (!raw.empty()) std::memcpy(values.data(), raw.data(), raw.size());
    return values;
  }

  bool ReadFlag();
  // A number of items to come, never more than the bytes left.
  std::size_t ReadCount();
  std::string_view ReadText();
  std::string_view ReadShortText();
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view Take(std::size_t size);

  std::string_view rest_;
};

}  // namespace lorvane::data
