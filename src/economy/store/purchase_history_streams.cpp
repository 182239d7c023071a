/*
 * Ties the history file to the store's outcomes in a loop. The history read from the file and each
 * extended one merge into a latest stream, one controller holds the latest as its current value,
 * and the next purchase or restoration extends that value. The other controller writes each
 * extended history to the file. An extension that did not come round to the current value would be
 * missing from the next one.
 */
#include "economy/store/purchase_history_streams.h"

#include "economy/store/iap_manager.h"
#include "foundation/binding.h"
#include "foundation/io/io_service.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::economy {
namespace {

using History = InAppPurchaseSaveData;

class InAppPurchaseSaveDataFromJsonStream final
    : public AbstractReplayLastStream<IInAppPurchaseSaveDataStream> {
  Observable<History> Describe() override {
    // Never with StartWith gives the file's history once and then stays open instead of
    // completing. Without a file the history is an empty one.
    return Observable<History>::Never().StartWith(ioService_->SafeReadFileAndConvertIfPresentOrDefault(
        {InAppPurchaseSaveDataPath}, History::LoadSaveData, [] { return History(); }));
  }

  Inject<IIoService> ioService_{*this};
};

class InAppPurchaseSaveDataToSaveStream final : public AbstractHotStream<IInAppPurchaseSaveDataToSaveStream> {
  Observable<History> Describe() override {
    return iapManager_->Purchased()
        .Select(&PurchasedProduct::Product)
        .Merge(iapManager_->Restored().Select(&RestoredProduct::Product))
        .Select([this](const StoreProduct& product) {
          // Works on a copy, so the current value changes only when the result comes round through
          // the latest stream. With {a} current, buying b emits {a, b}, while restoring a emits
          // {a} again.
          History history = current_->CurrentSave().Value();
          history.AddNewPurchasedProduct(product.Id);
          return history;
        });
  }

  Inject<CurrentInAppPurchaseSaveController> current_{*this};
  Inject<IAPManager> iapManager_{*this};
};

class LastInAppPurchaseSaveDataStream final
    : public AbstractReplayLastStream<ILastInAppPurchaseSaveDataStream> {
  Observable<History> Describe() override { return read_->Merge(*recorded_); }

  Inject<IInAppPurchaseSaveDataStream> read_{*this};
  Inject<IInAppPurchaseSaveDataToSaveStream> recorded_{*this};
};

}  // namespace

void CurrentInAppPurchaseSaveController::InitializeController() {
  // Until the stream gives its first value, CurrentSave is an empty history.
  if (latest_) currentSave_.Follow(*latest_).AddTo(Disposable);
}

void InAppPurchaseSaveDataController::InitializeController() {
  if (!toSave_) return;
  toSave_
      ->Subscribe([this](const History& history) {
        // Each write carries the whole history, not just the new id, so a later write also makes
        // up for one that failed.
        LogIfException(ioService_->SafeSerializeToStringAndWriteDataToFile(history, &History::Serialize,
                                                                           {InAppPurchaseSaveDataPath}));
      })
      .AddTo(Disposable);
}

void IAPSaveDataInstaller(Container& container) {
  BindStream<LastInAppPurchaseSaveDataStream, ILastInAppPurchaseSaveDataStream>(container);
  BindStream<InAppPurchaseSaveDataFromJsonStream, IInAppPurchaseSaveDataStream>(container);
  BindStream<InAppPurchaseSaveDataToSaveStream, IInAppPurchaseSaveDataToSaveStream>(container);
}

}  // namespace lorvane::economy
