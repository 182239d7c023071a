/*
 * Builds the objects of the collection screen and returns references to those that change later.
 * From top to bottom the card holds the event banner, the two meters and the category list. Parts
 * that depend on the event or the stock start in the state for "nothing yet", and the controller,
 * bound through the installer at the end, switches them from there.
 */
#include "collections/cards/screen/collection_view_exposer.h"

#include "collections/cards/screen/collection_view_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/particle_system.h"
#include "foundation/binding.h"
#include "hud/events/event_behaviours.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/plate.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using contracts::WordGameEventType;
using Timer = hud::WordGameEventTimerLocalizationData;

constexpr float BannerHeight = 56;
constexpr float ClockSide = 44;
constexpr float MeterHeight = 128;
constexpr float MeterGaugeHeight = 48;
constexpr float CurrencySide = 76;
constexpr float PackSide = 108;
constexpr Color Faded = look::White.WithAlpha(0.4f);

template <class Countdown>
Box AddCountdown(const Box& banner, std::string name, const Timer& wording) {
  // Hidden at first, since both countdowns share the banner's space with the "no event" line, and
  // only the schedule tells which one applies.
  const Box container = banner.Stack(std::move(name)).Hidden();
  const Box line = container.Row("timer").Gap(look::Step);
  line.Icon("icons/clock", ClockSide);
  // The behaviour is the only difference between the two countdowns, hence the template; it
  // receives the label to write to and the wording to use.
  line.Object().Add<Countdown>(WordGameEventType::Collection, line.Line("time"), wording);
  return container;
}

void AddBanner(const Box& card, CollectionViewExposer& view) {
  const Box banner = card.Stack("banner").Height(BannerHeight).FillWidth();
  // The one banner part that starts visible, so the banner is not blank before the first schedule
  // arrives.
  view.baseContainer = banner.Line(Text("Collection/NoEvent")).Tinted(look::SoftInk);
  view.collectionEventContainer =
      AddCountdown<hud::WordGameTimeLeftBehaviour>(banner, "running", Timer::EndsIn());
  view.collectionUpcomingEventContainer =
      AddCountdown<hud::WordGameTimeToUpcomingBehaviour>(banner, "upcoming", Timer::StartsIn());
}

// What is gathered, then a gauge. What it buys comes after.
GaugePiece AddMeter(const Box& meter, std::string_view currency) {
  meter.Height(MeterHeight).Gap(look::Step).Padding(Insets::Symmetric(look::Gap, 0));
  meter.Picture(currency, CurrencySide);
  const GaugePiece gauge = meter.Gauge().Height(MeterGaugeHeight);
  gauge.Object().Get<Plate>()->Recolor(Surface::White);
  return gauge;
}

// Packs open only during an event: between two, the pack is faded.
void AddPack(const Box& meter) {
  const Box pack = meter.Stack("pack");
  const Ref<Image> faded = pack.Picture("collection/card_pack", PackSide).Named("faded").Tinted(Faded);
  // Same picture and size as the faded one and stacked on it, so changing between them does not
  // shift the meter.
  const Ref<Image> lit = pack.Picture("collection/card_pack", PackSide).Named("lit");
  pack.Object().Add<hud::WordGameEventImagesDisplayBehaviour>(WordGameEventType::Collection, std::vector{lit},
                                                              std::vector{faded});
}

void AddPackMeter(const Box& meters, CollectionViewExposer& view) {
  const Box meter = meters.ListRow("packs").Grow();
  const GaugePiece gauge = AddMeter(meter, "items/leaf");
  AddPack(meter);
  // The figures sit on the middle of the gauge. Without a gap, stock and cost read as one figure,
  // such as "12/50".
  const Box figures = gauge.AddMarker(anchor::Center.x).Row("figures").Gap(0);
  view.CurrencyFillImage = gauge;
  view.CurrencyStock = figures.Line("stock").Sized(look::CaptionSize);
  view.CurrencyDrawCost = figures.Line("cost").Sized(look::CaptionSize);
}

void AddDuplicatesMeter(const Box& meters, CollectionViewExposer& view) {
  const Box meter = meters.ListRow("duplicates").Grow();
  view.DuplicatesFillImage = AddMeter(meter, "collection/stamp_duplicate").Tinted(look::Video);
  const Box prize = meter.Stack("prize");
  // Waiting is visible and ready is hidden, which matches a stock too small for a pack, until
  // ShowDuplicates sets both.
  view.DuplicatesNotFullIcon = prize.Picture("home/collection", PackSide).Named("waiting").Tinted(Faded);
  view.DuplicatesFullIcon = prize.Picture("home/collection", PackSide).Named("ready").Hidden();
  view.DuplicatesFullFx = prize.Sparkles(Vec2{PackSide}).Hidden();
  const LabelPiece count = meter.AlertBubble("count").Hidden();
  view.DuplicatesCompletionsCount = count;
  // The same bubble serves as text and as notification, so switching the notification off also
  // hides the number.
  view.DuplicatesCompletionsNotification = count;
  // The whole meter is the button, so hiding it takes the gauge, the prize and the count away
  // together. It stays hidden until the controller finds a reason to show it.
  view.DuplicatesButton = meter.Tappable().Hidden();
}

}  // namespace

CollectionViewExposer BuildCollectionView(Kit& kit) {
  const ViewFrame frame = kit.View();
  const Box card = frame.Card(Text("Collection/Title"));
  // The inner braces initialise the AddressableViewExposer base from the frame; the remaining
  // references are filled in by the calls below.
  CollectionViewExposer view{{frame}};
  AddBanner(card, view);
  const Box meters = card.Row("meters").FillWidth();
  AddPackMeter(meters, view);
  AddDuplicatesMeter(meters, view);
  // The list receives the row builder as a template and makes its rows from it; their content
  // comes later, through FillRow.
  view.listAdapter = card.List<CollectionListAdapter>("list", kit.Template("category", BuildCategoryRow));

  // Runs later, when view is no longer in this function's hands. It therefore captures the root
  // object and looks the exposer up there, instead of referring to the local.
  kit.Root().SetInstaller([&root = kit.Root()](Container& container) {
    BindController<CollectionViewController>(container, root.Get<CollectionViewExposer>());
  });
  return view;
}

}  // namespace lorvane::collections
