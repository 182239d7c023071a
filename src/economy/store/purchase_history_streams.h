// Reading, extending and writing the purchase history. The two controllers idle unless IAPSaveDataInstaller
// has bound the streams, which the game does not do.
#pragma once

#include "economy/store/purchase_history.h"
#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"
#include "foundation/streams/stream.h"

namespace lorvane::inline foundation {
class IIoService;
}

namespace lorvane::economy {

// As read from the file.
class IInAppPurchaseSaveDataStream : public IStream<InAppPurchaseSaveData> {};
// After each purchase or restoration.
class IInAppPurchaseSaveDataToSaveStream : public IStream<InAppPurchaseSaveData> {};
// The later of the two, replayed.
class ILastInAppPurchaseSaveDataStream : public IStream<InAppPurchaseSaveData> {};

class CurrentInAppPurchaseSaveController final : public AbstractController<> {
 public:
  ReadOnlyReactiveProperty<InAppPurchaseSaveData> CurrentSave() const { return currentSave_; }

 private:
  void InitializeController() override;

  InjectOptional<ILastInAppPurchaseSaveDataStream> latest_{*this};
  ReactiveProperty<InAppPurchaseSaveData> currentSave_;
};

class InAppPurchaseSaveDataController final : public AbstractController<> {
  void InitializeController() override;

  InjectOptional<IInAppPurchaseSaveDataToSaveStream> toSave_{*this};
  Inject<IIoService> ioService_{*this};
};

void IAPSaveDataInstaller(Container& container);

}  // namespace lorvane::economy
