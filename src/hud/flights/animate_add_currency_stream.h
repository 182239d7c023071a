// Starts flights, and tells the counters and the sounds about them.
#pragma once

#include "foundation/streams/stream_bases.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::hud {

class AnimateAddCurrencyStream final : public SubjectStream<presentation::IAnimateAddCurrencyStream> {
 public:
  void AnimateCurrency(const presentation::AddCurrencyData& flight) override;
};

}  // namespace lorvane::hud
