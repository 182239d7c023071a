/*
 * Dresses a label with one entry of a font definition: its outline and, unless told otherwise, its
 * colour and gradient. Applying an entry marks the component as set up.
 */
#include "presentation/theme/thematized_font.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"

namespace lorvane::presentation {

ThematizedTextFontAndMaterialAssetBehaviour::ThematizedTextFontAndMaterialAssetBehaviour(
    Ref<Label> text, std::size_t fontIndex, bool ignoreColor)
    : text_(std::move(text)), fontIndex_(fontIndex), ignoreColor_(ignoreColor) {}

void ThematizedTextFontAndMaterialAssetBehaviour::ChangeFontAndMaterialForBuild(
    const FontAndMaterialDefinition& definition) {
  const std::vector<FontAndMaterial>& entries = definition.FontsAndMaterials;
  // With three entries, index 5 falls back to 0. An empty definition makes `at` throw.
  SetFontAndMaterial(entries.at(fontIndex_ < entries.size() ? fontIndex_ : 0));
}

void ThematizedTextFontAndMaterialAssetBehaviour::SetFontAndMaterial(const FontAndMaterial& entry) {
  // An entry without a material still sets the default outline, and one without a gradient sets an
  // empty one, so nothing stays from an earlier entry.
  const FontAndMaterial::Outline outline = entry.Material.value_or(FontAndMaterial::Outline{});
  text_->SetOutline(outline.OutlineColor, outline.Width);
  if (!ignoreColor_)
    text_->SetColor(entry.FontColor).SetGradient(entry.IsGradient ? entry.FontGradient : Gradient{});
  setup_ = true;
}

void ThematizedTextFontAndMaterialAssetBehaviour::OnInjected() {
  log::Warning("Unexpected ThematizedTextFontAndMaterialAssetBehaviour at {}", text_->Object().Path());
}

}  // namespace lorvane::presentation
