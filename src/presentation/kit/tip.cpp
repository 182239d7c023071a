#include "presentation/kit/tip.h"

#include "presentation/kit/pieces.h"

namespace lorvane::presentation {

// The picture keeps its fixed size, and the paragraph grows into what is left of the row's width.
void AddTip(const Box& body, std::string_view picture, const Wording& text) {
  constexpr float PictureSize = 140;
  const Box tip = body.Row("tip").On(Surface::Sand).Padding(look::Gap).FillWidth();
  tip.Picture(picture, PictureSize);
  tip.Paragraph(text).Aligned(anchor::Left).Grow();
}

}  // namespace lorvane::presentation
