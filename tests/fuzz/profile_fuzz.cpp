// Any profile file loads, can be read in full, and is written back as one that loads again.
#include <cstdint>
#include <cstdlib>

#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/files.h"

namespace lorvane::data {
namespace {

using Path = std::filesystem::path;

// Every path names the same bytes, in memory.
class OneFile final : public platform::IFiles {
 public:
  explicit OneFile(std::string_view bytes) : bytes_(bytes) {}

  const Path& DataFolder() const override { return folder_; }
  bool Exists(const Path&) const override { return true; }
  std::string Read(const Path&) const override { return bytes_; }
  std::string ReadRange(const Path&, std::size_t, std::size_t) const override { return {}; }
  std::vector<Path> List(const Path&) const override { return {}; }
  void Write(const Path&, std::string_view bytes, platform::FileAccess) override { bytes_ = bytes; }
  void Rename(const Path&, const Path&) override {}
  void Delete(const Path&) override {}

 private:
  Path folder_;
  std::string bytes_;
};

void ReadEverything(const UserData& profile) {
#define PROFILE_VALUE(Type, Name, key, fallback) profile.Name();
#include "data/profile/plain_values.inc"
  profile.LastHintSaleStartingDateTime();
  profile.LastRegisteredEventDate();
  profile.GetSaveData(GameSaveType::HighestUnlockedMainLevel, {});
  profile.GetFoundCodedWordsDataAsHashSet(Language::En);
}

void Launch(std::string_view fileText) {
  OneFile file(fileText);
  const ManualClock clock;
  Random random(1);
  const ProfileHost host{.Files = file, .Clock = clock, .Random = random};

  UserData profile(host, false);
  ReadEverything(profile);
  if (!profile.Write() || UserData(host, false).AccountBalance() != profile.AccountBalance()) std::abort();
}

}  // namespace
}  // namespace lorvane::data

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace lorvane;
  log::SetConsoleLevel(log::Level::Off);
  const std::string_view text(reinterpret_cast<const char*>(input), size);
  data::Launch(text);
  // The fuzzer would take long to guess a key, so its text also stands as the value of the delicate ones.
  data::Launch(fmt::format(R"({{"ldp":{0},"cdp":{0},"save_count":{0},"daily_calendar_scores":[{0}],)"
                           R"("daily_last_completed_puzzle_date":{0},"found_words_data.en":"{0}"}})",
                           text));
  return 0;
}
