// For a field that holds the cancellation source of the operation in progress, if there is one.
#pragma once

#include <optional>

#include "engine/core/cancellation.h"

namespace lorvane::inline foundation {

// Cancel the operation in progress and return the token for the next.
CancellationToken ResetTokenSource(std::optional<CancellationSource>& source);
CancellationToken ResetTokenSourceAsLinked(std::optional<CancellationSource>& source,
                                           const CancellationToken& token);

// Cancels the operation in progress and empties the field.
void DisposeTokenSource(std::optional<CancellationSource>& source);
// The same, unless a newer operation has taken the field: what an operation calls at its end.
void DisposeTokenSourceIfMatchesToken(std::optional<CancellationSource>& source,
                                      const CancellationToken& token);

}  // namespace lorvane::inline foundation
