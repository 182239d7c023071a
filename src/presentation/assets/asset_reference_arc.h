// Assets that several users load and release, each freed when its last user lets go.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"

namespace lorvane::presentation {

template <class TObject>
class AssetReferenceTARC {
 public:
  AssetReferenceTARC(Assets& assets, std::string address) : assets_(assets), address_(std::move(address)) {}

  const std::string& Address() const { return address_; }
  int LoadCount() const { return loadCount_; }
  bool HasHandle() const { return handle_.has_value(); }

  // Counts one more user. All of them share one load.
  Task<TObject> LoadAssetAsync(const CancellationToken& token = {}) {
    ++loadCount_;
    if (!handle_) handle_ = assets_.template Load<TObject>(address_);
    return handle_->FirstAsync(token);
  }

  // The count may go below zero. An image that still shows the asset keeps it all the same.
  void ReleaseAsset() {
    if (--loadCount_ < 1) handle_.reset();
  }

  void ReleaseAllAssets() {
    loadCount_ = 0;
    handle_.reset();
  }

 private:
  Assets& assets_;
  std::string address_;
  std::optional<Observable<TObject>> handle_;
  int loadCount_ = 0;
};

template <class TObject, class Holder = AssetReferenceTARC<TObject>>
class AssetReferenceARCDictionary {
 public:
  explicit AssetReferenceARCDictionary(Assets& assets) : assets_(assets) {}

  // Null for an empty id. The first address given for an id stays.
  std::shared_ptr<Holder> Get(const std::string& id, const std::string& address) {
    if (id.empty()) return nullptr;
    auto& holder = holders_[id];
    if (!holder) holder = std::make_shared<Holder>(assets_, address);
    return holder;
  }

  void Clear() {
    for (const auto& [id, holder] : holders_) holder->ReleaseAllAssets();
    holders_.clear();
  }

 private:
  Assets& assets_;
  std::map<std::string, std::shared_ptr<Holder>> holders_;
};

class AssetReferenceSpriteARC final : public AssetReferenceTARC<Sprite> {
 public:
  using AssetReferenceTARC::AssetReferenceTARC;

  // The picture's name within its folder.
  std::string SubObjectName() const { return Address().substr(Address().rfind('/') + 1); }
};

using AssetReferenceSpriteARCDictionary = AssetReferenceARCDictionary<Sprite, AssetReferenceSpriteARC>;

}  // namespace lorvane::presentation
