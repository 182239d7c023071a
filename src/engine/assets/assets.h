// Loads by address. See docs/animation-and-assets.md.
#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/subject.h"
#include "engine/render/sprite.h"

namespace lorvane::inline engine {

class JsonReader;
class PictureReaders;
class Pictures;
class Sounds;

// The file "config/<address>.json".
using ConfigPtr = std::shared_ptr<const JsonReader>;

// Runs `load` later in this frame, before anything is drawn, unless `owner` has ended by then. The stream
// gives its result to any subscriber, early or late, and completes.
template <class Load, class T = std::invoke_result_t<Load>>
Observable<T> LoadSoon(CompositeDisposable& owner, Load load) {
  const ReplaySubject<T> result;
  owner.Add(FrameLoop::Current().AtNext(FramePhase::PostLateUpdate, [result, load = std::move(load)] {
    result.OnNext(load());
    result.OnCompleted();
  }));
  return result;
}

// An asset is a Sprite, a SoundPtr, a ConfigPtr, or a shared pointer that was given to Add. All are counted
// handles, and a failure is an empty one, logged once.
class Assets {
 public:
  Assets(Pictures& pictures, Sounds& sounds);
  ~Assets();

  template <class T>
  void Add(std::string address, std::shared_ptr<const T> asset) {
    added_[std::move(address)] = std::move(asset);
  }

  // Starts at once, subscribed or not.
  template <class T>
  Observable<T> Load(std::string address) {
    Observable<T> asset = LoadSoon(loads_, [this, address = std::move(address)] { return Get<T>(address); });
    if constexpr (std::same_as<T, Sprite>) {
      if (decodesOnWorkers_) return asset.SelectMany(WhenDecoded);
    }
    return asset;
  }

  // From now on a landscape arrives once another thread has decoded it, and so stalls no frame; nor does
  // ReadAhead. Which frame that is depends on the machine, so a run that must be repeatable does without.
  void DecodeOnWorkers();
  // Has other threads read the files of these pictures, for a screen that is about to show them, and ends
  // once they are read. Ends at once where pictures are read as they are drawn.
  Observable<Unit> ReadAhead(const std::vector<Sprite>& pictures);
  // The same for a recording that is about to be drawn, whose pictures are then held at the size it draws
  // them, so that its drawing shrinks none of them on the frame.
  Observable<Unit> ReadAhead(const Recording& recording);
  // The same for one picture that is about to be drawn `size` pixels each way at most, as Image::PixelsDrawn
  // tells, and is then held at that size.
  Observable<Unit> ReadAhead(const Sprite& picture, Vec2i size);

  // Frees what is large and no longer held.
  void ReleaseUnused();

 private:
  template <class T>
  T Get(const std::string& address) {
    if constexpr (std::same_as<T, Sprite>) {
      return GetPicture(address);
    } else if constexpr (std::same_as<T, SoundPtr>) {
      return GetSound(address);
    } else if constexpr (std::same_as<T, ConfigPtr>) {
      return GetConfig(address);
    } else {
      if (const T* asset = std::any_cast<T>(&added_[address])) return *asset;
      ReportOnce(address, "there is no asset of that kind there");
      return nullptr;
    }
  }

  // Once the readers are done with this mark and all before it; at once for none.
  Observable<Unit> WhenRead(std::optional<std::uint64_t> last) const;
  static Observable<Sprite> WhenDecoded(const Sprite& picture);
  Sprite GetPicture(const std::string& address);
  SoundPtr GetSound(const std::string& address);
  ConfigPtr GetConfig(const std::string& address);
  void ReportOnce(const std::string& address, std::string_view problem);

  Pictures& pictures_;
  Sounds& sounds_;
  std::map<std::string, std::any> added_;
  std::set<std::string> reported_;
  CompositeDisposable loads_;
  bool decodesOnWorkers_ = false;
  std::unique_ptr<PictureReaders> readers_;
};

}  // namespace lorvane::inline engine
