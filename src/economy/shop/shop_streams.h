// The signals that follow a credit.
#pragma once

#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::economy {

// Any product has been credited: the offers close.
class ICloseProductPopupStream : public contracts::IPushableStream<Unit> {};
class CloseProductPopupStream final : public SubjectStream<ICloseProductPopupStream> {};

// Ads have been removed: the shop rebuilds its cards.
class IRefreshShopViewStream : public contracts::IPushableStream<Unit> {};
class RefreshShopViewStream final : public SubjectStream<IRefreshShopViewStream> {};

}  // namespace lorvane::economy
