// The player has started a purchase, so the store is about to cover the game.
#pragma once

#include "engine/core/unit.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

class IPurchaseInitiatedStream : public IStream<Unit> {};
class PurchaseInitiatedStream final : public SubjectStream<IPurchaseInitiatedStream> {};

}  // namespace lorvane::contracts
