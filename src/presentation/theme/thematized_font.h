// Marks a label whose dress is chosen when an edition is prepared.
#pragma once

#include "engine/scene/component.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::presentation {

// It has no business in the running game, and says so.
class ThematizedTextFontAndMaterialAssetBehaviour final : public Component {
 public:
  ThematizedTextFontAndMaterialAssetBehaviour(Ref<Label> text, std::size_t fontIndex,
                                              bool ignoreColor = false);

  // An index beyond the definition's entries stands for the first.
  void ChangeFontAndMaterialForBuild(const FontAndMaterialDefinition& definition);
  void SetFontAndMaterial(const FontAndMaterial& entry);
  bool IsSetUp() const { return setup_; }

 private:
  void OnInjected() override;

  Ref<Label> text_;
  std::size_t fontIndex_;
  bool ignoreColor_;
  bool setup_ = false;
};

}  // namespace lorvane::presentation
