// The bar of a gauge. Until it is given a picture it draws a pill, round at its tip at any amount.
#pragma once

#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::presentation {

class GaugeFill final : public FilledSlicedImage {
 private:
  void OnAdded() override { SetType(Type::FilledSliced); }
  void BuildMesh(Mesh& mesh) override;
};

}  // namespace lorvane::presentation
