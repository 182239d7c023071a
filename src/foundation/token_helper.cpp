/*
 * Replaces or clears the cancellation source in a caller's field. Both the resets and the matching
 * dispose end the old operation through DisposeTokenSource, so the field is empty whenever a
 * cancelled operation resumes.
 */
#include "foundation/token_helper.h"

#include <utility>

namespace lorvane::inline foundation {

CancellationToken ResetTokenSource(std::optional<CancellationSource>& source) {
  return ResetTokenSourceAsLinked(source, {});
}

CancellationToken ResetTokenSourceAsLinked(std::optional<CancellationSource>& source,
                                           const CancellationToken& token) {
  const auto next = CancellationSource::Linked(token);
  DisposeTokenSource(source);
  // Stored only after the cancel, so the old operation never finds its successor's source in the
  // field.
  source = next;
  return next.Token();
}

void DisposeTokenSource(std::optional<CancellationSource>& source) {
  // Emptied first: the cancelled operation resumes inside Cancel and may look at the field.
  if (const auto old = std::exchange(source, std::nullopt)) old->Cancel();
}

void DisposeTokenSourceIfMatchesToken(std::optional<CancellationSource>& source,
                                      const CancellationToken& token) {
  if (source && source->Token() == token) DisposeTokenSource(source);
}

}  // namespace lorvane::inline foundation
