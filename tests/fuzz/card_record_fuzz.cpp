// Any stored card record can be read, and what is written back reads the same.
#include <cstdint>
#include <cstdlib>

#include "collections/cards/record/collectibles_save.h"
#include "data/profile/serialized_user_data.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"

namespace lorvane::collections {
namespace {

// Holds the record in memory, so that what a save writes is what the next read returns.
class StoredText final : public data::ICollectiblesUserDataSerialized {
 public:
  explicit StoredText(std::string text) : text_(std::move(text)) {}

  std::string CollectiblesItemCount() const override { return text_; }
  void SetCollectiblesItemCount(const std::string& record) override { text_ = record; }
  void EndDraw() override {}

 private:
  std::string text_;
};

// Loads the text, makes one fixed change and returns the record the profile then holds. The change
// is the same each time, so a second pass has nothing new to add.
std::string Rewritten(std::string text) {
  StoredText profile(std::move(text));
  CollectiblesSave save(profile);
  save.SetCategoryVisible("flowers", 0, true);
  return profile.CollectiblesItemCount();
}

}  // namespace
}  // namespace lorvane::collections

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace lorvane;
  log::SetConsoleLevel(log::Level::Off);
  const std::string bytes(reinterpret_cast<const char*>(input), size);
  for (const std::string& text : {bytes, base64::Encode(bytes)}) {
    // The first pass may turn arbitrary input into a proper record, so the comparison is between
    // two outputs and not with the input.
    const std::string once = collections::Rewritten(text);
    if (collections::Rewritten(once) != once) std::abort();
  }
  return 0;
}
