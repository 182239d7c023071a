// The coins that texts show among their letters.
#pragma once

namespace lorvane::inline engine {
class InlinePictures;
class Pictures;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

// Texts name them, or count them from 0.
void AddInlineCoins(InlinePictures& inlinePictures, Pictures& pictures);

}  // namespace lorvane::presentation
