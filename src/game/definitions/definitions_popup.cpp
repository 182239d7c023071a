/*
 * Lays out the definitions popup and hands each display of it to a controller of its own. The word
 * list and the chosen word wait in the data delegate until the popup is configured. There the word
 * becomes a page index, and the list moves on to the controller, which does the paging.
 */
#include "game/definitions/definitions_popup.h"

#include <algorithm>

#include "game/definitions/definitions_popup_controller.h"
#include "presentation/kit/kit.h"

namespace lorvane::game {
namespace {

using namespace presentation;

// One height for all words, so that the arrows stay under the finger.
constexpr float DefinitionHeight = 520;
constexpr float ArrowDiameter = 104;

}  // namespace

DefinitionsPopupFlowExposer BuildDefinitionsPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("Definitions/Title"));
  const Box page = popup.Body().Column("page").FillWidth();
  // The whole page is the swipe area, and this lets it catch a swipe that starts between the
  // widgets.
  page.Object().Add<HitArea>();

  const Box heading = page.Row("heading").FillWidth();
  const auto left = heading.RoundButton("previous", "icons/back", ArrowDiameter);
  const auto word = heading.Title("word").Tinted(look::Teal).Aligned(anchor::Center).Grow();
  const auto right = heading.RoundButton("next", "icons/next", ArrowDiameter);

  const Box separator = page.Column("separator").FillWidth();
  separator.Divider();
  const Box text = page.Column("text").Height(DefinitionHeight).FillWidth();
  const auto definition = text.Paragraph("definition").Verbatim().Aligned(anchor::TopLeft).FillWidth().Grow();
  // The height is fixed, so a long definition shrinks to fit, down to the caption size.
  definition->SetShrinkToFit(look::CaptionSize);
  const auto source = text.Caption(Text("Definitions/Source"));
  return {{{popup}, popup.CloseButton()},
          word,
          definition,
          text.Spinner(),
          separator,
          source,
          page.Row("dots").FillWidth(),
          left,
          right,
          page};
}

void DefinitionsPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) {
  auto [selectedWord, words] = data_.GetConfigureData(token);
  const auto selected = std::ranges::find(words, selectedWord, &DefinitionData::CodedWord);
  // With no selected word, or one that is not in the list, the search runs to the end and the
  // first page opens. The third word gives 2. The index is worked out before the list is moved
  // away.
  const auto index = selected == words.end() ? 0 : selected - words.begin();
  exposer.Root().Add<DefinitionsPopupController>(exposer).Configure(std::move(words),
                                                                    static_cast<std::size_t>(index));
}

}  // namespace lorvane::game
