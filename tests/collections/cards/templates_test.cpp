/*
 * Checks the packaged cards as they are shown, in seven languages: labels must fit a category row
 * and a pack, and no two cards may share a name. These tests read the packaged collectibles
 * configuration instead of made-up categories, so a new card or translation can fail them. The
 * last test follows a tap on the tutorial's copy of the event button.
 */
#include <gmock/gmock.h>

#include "collections/cards/popups/drawn_card.h"
#include "collections/cards/popups/explanation_popups.h"
#include "collections/cards/screen/category_row.h"
#include "engine/core/json_reader.h"
#include "engine/core/packaged.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "support/collections/cards_test.h"
#include "support/engine/recorder.h"

namespace lorvane::collections {
namespace {

using presentation::Kit;
using testing::IsEmpty;

constexpr std::array Languages{"en", "fr", "de", "es", "nl", "pt", "it"};
constexpr float RowWidth = 928;

class CardNamesTest : public presentation::KitTest {};

TEST_F(CardNamesTest, AllFitTheirRowInEveryLanguage) {
  const auto cards = CollectiblesConfiguration::Read(LoadConfig("collectibles"));
  auto row = Show([](Kit& kit) { return kit.Template("row", BuildCategoryRow)(kit.View().Card().Object()); });
  // Taken out of the layout, so that the width set here holds.
  row.RootRectTransform->SetIgnoresLayout().SetWidth(RowWidth);
  for (const char* language : Languages) {
    Services.Resolve<Localization>().SelectLocale(language);
    for (const CollectibleCategory& category : cards.Categories()) {
      row.Configure(category, {.ItemsCount = AllComplete, .IsUnlocked = true});
      EXPECT_THAT(OverflowingLabels(), IsEmpty()) << language;
    }
  }
}

TEST_F(CardNamesTest, AllFitAPackInEveryLanguage) {
  const auto cards = CollectiblesConfiguration::Read(LoadConfig("collectibles"));
  Show([&](Kit& kit) {
    const presentation::Box table = kit.View().Area();
    for (const CollectibleCategory& category : cards.Categories()) {
      for (const CollectibleItem& card : category.Items) {
        // The cards are built once, before the loop below selects its languages, so their labels
        // have to follow SelectLocale.
        const DrawnCard drawn = AddDrawnCard(table, {card, category, CompleteCount}, PackCardWidth);
        // Puts the card in the state at the end of its reveal, in which its labels are then
        // measured.
        drawn.Reveal.EvaluateLastFrame();
      }
    }
    return table;
  });
  for (const char* language : Languages) {
    Services.Resolve<Localization>().SelectLocale(language);
    EXPECT_THAT(OverflowingLabels(), IsEmpty()) << language;
  }
}

// Two cards of one name could not be told apart in a pack or in the player's list.
TEST_F(CardNamesTest, EachCardHasANameOfItsOwnInEveryLanguage) {
  const auto cards = CollectiblesConfiguration::Read(LoadConfig("collectibles"));
  auto& texts = Services.Resolve<Localization>();
  for (const char* language : Languages) {
    texts.SelectLocale(language);
    // Made anew for each language, since one word may name different cards in two languages.
    std::map<std::string, std::string> cardOfName;
    for (const CollectibleCategory& category : cards.Categories()) {
      for (const CollectibleItem& card : category.Items) {
        // Lower case makes names that differ only in capitals clash. On a clash emplace keeps the
        // first card, so the message can name both.
        const auto [named, isNew] = cardOfName.emplace(utf8::ToLower(texts.Get(card.Name)), card.Id);
        EXPECT_TRUE(isNew) << language << ": " << card.Id << " and " << named->second;
      }
    }
  }
}

TEST_F(CardsTest, TheTutorialsCopyOfTheEventButtonLeadsOn) {
  StartAtHome();
  // Recording starts before the tap, so that the close it causes is caught and can be counted.
  const Recorder closed(Get<CollectionExplanationStep1PopupFlowEntity>().DisplayPopup());
  Settle();
  EXPECT_EQ(TextAt("ExplanationStep1/alert"), "1");
  TapOn("ExplanationStep1/event");
  Settle();
  EXPECT_EQ(closed.Values.size(), 1u);
}

}  // namespace
}  // namespace lorvane::collections
