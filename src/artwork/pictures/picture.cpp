/*
 * Lists the pictures of an art folder and builds the index of their sizes. Each .svg file yields a
 * picture from the attributes of its opening tag, and each entry of the folder's emoji.json yields
 * one of a fixed size or one sized by a shared frame. Both kinds get an address and are merged,
 * sorted and checked for clashes before the index takes its share of their fields.
 */
#include "artwork/pictures/picture.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json_reader.h"
#include "engine/core/packaged.h"

namespace lorvane::artwork {
namespace {

namespace fs = std::filesystem;

constexpr int BareEmojiSize = 136;

[[noreturn]] void Reject(const fs::path& file, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
}

// The opening <svg> tag of a drawing, whose attributes describe the picture.
class RootTag {
 public:
  explicit RootTag(fs::path file) : file_(std::move(file)) {
    const std::string text = ReadWholeFile(file_);
    const auto begin = text.find("<svg");
    if (begin == std::string::npos) Reject(file_, "no <svg> element");
    tag_ = text.substr(begin, text.find('>', begin) - begin);
    // An attribute may start on a new line, while Numbers looks for a space before its name.
    std::ranges::replace(tag_, '\n', ' ');
  }

  // Empty when the attribute is absent.
  template <class T>
  std::vector<T> Numbers(std::string_view name, std::size_t count) const {
    // The leading space keeps a search for width from stopping at an attribute such as
    // stroke-width.
    const std::string opening = fmt::format(" {}=\"", name);
    const auto found = tag_.find(opening);
    if (found == std::string::npos) return {};

    std::istringstream value(tag_.substr(found + opening.size()));
    std::vector<T> numbers(count);
    for (T& number : numbers) value >> number;
    // The closing quote must directly follow the last number, so "64px" fails at the p. A failed
    // read leaves the stream failed, and get() then returns no quote either, so too few numbers
    // are rejected as well.
    if (value.get() != '"') Reject(file_, fmt::format("{} must hold {} plain number(s)", name, count));
    return numbers;
  }

  int Length(std::string_view name) const {
    const auto length = Numbers<int>(name, 1);
    if (length.empty() || length[0] < 1) Reject(file_, fmt::format("{} must be at least 1", name));
    return length[0];
  }

 private:
  fs::path file_;
  std::string tag_;
};

Picture ReadDrawing(const fs::path& file) {
  const RootTag root(file);
  const auto density = root.Numbers<double>("data-density", 1);
  return {.Drawing = file,
          .Width = root.Length("width"),
          .Height = root.Length("height"),
          .Density = density.empty() ? 1 : density[0],
          .Slice = root.Numbers<int>("data-slice", 4)};
}

Picture ReadEmoji(const JsonReader& entry, const fs::path& folder) {
  // A plain string is the emoji itself on a square of fixed size. Otherwise the entry is an object
  // with an emoji and a color, and the folder's frame gives the size, density and borders.
  if (entry.Value().IsString()) {
    return {.Emoji = entry.As<std::string>(), .Width = BareEmojiSize, .Height = BareEmojiSize};
  }
  Picture picture = ReadDrawing(folder / "_frame.svg");
  picture.Emoji = entry.Get<std::string>("emoji");
  picture.Color = entry.Get<std::string>("color");
  return picture;
}

// A leading underscore marks a part of other pictures, such as _frame.svg, which gets no address.
bool IsPictureOfItsOwn(const fs::path& file) {
  return file.extension() == ".svg" && !file.filename().string().starts_with('_');
}

Json Describe(const Picture& picture) {
  Json entry = Json::Object{{"width", picture.Width}, {"height", picture.Height}};
  if (!picture.Slice.empty()) entry.Set("slice", Json::ArrayOf(picture.Slice));
  return entry;
}

}  // namespace

std::vector<Picture> ListPictures(const fs::path& folder) {
  std::vector<Picture> pictures;
  const auto add = [&](const fs::path& name, Picture picture) {
    // The file star.svg in the folder assets/art/icons becomes "icons/star", with forward slashes
    // on every platform.
    picture.Address = (folder.filename() / name).generic_string();
    pictures.push_back(std::move(picture));
  };

  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (IsPictureOfItsOwn(file)) add(file.stem(), ReadDrawing(file));
  }
  if (const fs::path manifest = folder / "emoji.json"; fs::exists(manifest)) {
    for (const auto& [name, entry] : JsonReader::Parse(ReadWholeFile(manifest), manifest).Members()) {
      add(name, ReadEmoji(entry, folder));
    }
  }

  // Directory order is unspecified, and adjacent_find only sees equal addresses once they are
  // neighbours.
  std::ranges::sort(pictures, {}, &Picture::Address);
  const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::Address);
  if (twin != pictures.end()) Reject(folder, twin->Address + " is both a drawing and an emoji");
  return pictures;
}

Json IndexPictures(const fs::path& art) {
  Json::Object index;
  for (const fs::directory_entry& folder : fs::directory_iterator(art)) {
    if (!folder.is_directory()) continue;
    for (const Picture& picture : ListPictures(folder))
      index.emplace_back(picture.Address, Describe(picture));
  }
  std::ranges::sort(index, {}, &Json::Member::first);
  return index;
}

}  // namespace lorvane::artwork
