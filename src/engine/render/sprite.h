// A picture as graphics use it: a cheap shared handle, which may be empty.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/geometry.h"

namespace lorvane::inline engine {

class Bitmap;
struct Recording;

class Sprite {
 public:
  Sprite() = default;

  // `size` and `slice` are in canvas units. The file is read when its pixels are first needed; if it is
  // missing or damaged, that is logged once and nothing is drawn.
  static Sprite FromFile(std::filesystem::path file, Vec2 size, Insets slice = {});
  static Sprite FromBitmap(Bitmap bitmap, Vec2 size, Insets slice = {});
  // From the bytes of a PNG or JPEG, one unit to a pixel. Empty if they are not a picture.
  static Sprite Decode(std::string_view bytes);
  // Drawing that was set aside, rendered to a texture when it is first shown.
  static Sprite FromRecording(std::shared_ptr<const Recording> recording, Vec2 size);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  Vec2 Size() const;
  // The borders that keep their size when the picture is sliced.
  Insets Slice() const;
  // The file it comes from, if any.
  std::filesystem::path File() const;
  // Null for a recording and for a file that cannot be read. A file is read when this is first asked, on
  // whichever thread asks, and again after LetGoOfPixels.
  std::shared_ptr<const Bitmap> Pixels() const;
  // The size of Pixels, zero where there are none. Reads the file only if it has never been read.
  Vec2i PixelSize() const;
  // Pixels with at least `wanted` of them each way, where the file has that many: those in memory, or the
  // file read again.
  std::shared_ptr<const Bitmap> PixelsFor(Vec2i wanted) const;
  // For a file whose own pixels are in memory and larger than `kept` both ways: holds them shrunk to `kept`
  // from then on, so that a picture drawn much smaller than its file is held at about its size. Takes as long
  // as shrinking them, so better away from the frames.
  void KeepPixelsAtMost(Vec2i kept) const;
  // For a drawing that is to show the picture at `wanted`: reads the file if its pixels are not in memory,
  // and holds them shrunk to `wanted` where the file has more. Pixels in memory already stay as they are;
  // while they are kept (KeepPixels), a copy shrunk to `wanted` is held beside them, and given by PixelsFor,
  // until they are let go of or the last keeper lets go. Takes as long as reading and shrinking, so better
  // away from the frames.
  void ReadAt(Vec2i wanted) const;
  // False for a file whose pixels are not in memory now.
  bool HoldsPixels() const;
  // Frees the pixels of a file, for those who keep a copy of their own at another size. Holders of Pixels
  // keep theirs. While the pixels are kept in memory (KeepPixels), they are freed when the last keeper
  // lets go.
  void LetGoOfPixels() const;
  // Keeps the pixels of a file in memory, as they are and once read, for as long as the result lives: for
  // a drawing that is to use pixels read ahead on other threads.
  std::shared_ptr<const void> KeepPixels() const;
  // Opacity from 0 to 1 at `uv` (fractions from the bottom left); 1 where there are no pixels to read.
  float AlphaAt(Vec2 uv) const;
  const Recording* Recorded() const;
  // Shared by all copies of this handle; lets caches notice that the picture is gone.
  std::shared_ptr<const void> Identity() const;

 private:
  struct Data;
  explicit Sprite(Data data);

  std::shared_ptr<Data> data_;
};

}  // namespace lorvane::inline engine
