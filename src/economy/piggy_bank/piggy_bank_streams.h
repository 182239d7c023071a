// Where the piggy bank stands, and what its buttons are told.
#pragma once

#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::economy {

struct PiggyBank;

enum class PiggyBankStatus {
  // Switched off, or the player was past its level before it could unlock.
  Disabled,
  Locked,
  // From the unlock until the next level is won.
  FirstUnlocked,
  Unlocked,
  Purchased,
  Expired,
  // The store does not know it, or has not started.
  Error,
};

struct PiggyBankState {
  bool IsOnSale() const {
    return Status == PiggyBankStatus::FirstUnlocked || Status == PiggyBankStatus::Unlocked;
  }

  PiggyBankStatus Status = PiggyBankStatus::Disabled;
  // Null until the store has tried to start.
  const PiggyBank* Product = nullptr;
};

// Replays its state.
class IPiggyBankStatusStream : public IStream<PiggyBankState> {};

struct PiggyBankButtonUpdate {
  PiggyBankStatus Status = PiggyBankStatus::Disabled;
  bool Animate = false;
  bool IsFull = false;
};

class IUpdatePiggyBankButtonStream : public contracts::IPushableStream<PiggyBankButtonUpdate> {};
class UpdatePiggyBankButtonStream final : public SubjectStream<IUpdatePiggyBankButtonStream> {};

}  // namespace lorvane::economy
