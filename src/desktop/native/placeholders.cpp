/*
 * Builds cards that cover the whole game, and a banner strip, and hands each back as a
 * subscription that owns it. The card functions fill a Modal, wire its buttons and finish with
 * Show, which moves the handlers and the tree into the returned subscription; the banner goes
 * through Present directly. Handlers only report what the player did, and nothing closes by
 * itself: the caller ends the subscription in response.
 */
#include "desktop/native/placeholders.h"

#include <cmath>

#include "desktop/system/games/listed_achievement.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "presentation/kit/kit.h"

namespace lorvane::desktop {
namespace {

using presentation::Kit;
using presentation::PopupFrame;
using presentation::Surface;
using presentation::Tone;
namespace look = presentation::look;

// One below ModalOrder, so that an open card lies over the banner.
constexpr int BannerOrder = 10'000;
constexpr int ModalOrder = 10'001;
constexpr float BannerHeight = 96;
constexpr float PictureSize = 220;
constexpr float ListHeight = 1100;

// Puts a finished tree on stage, and ends with it all that was added to `life`.
Subscription Present(Stage& stage, const Ref<SceneObject>& root, CompositeDisposable life) {
  root->SetParent(stage.Root());
  return Subscription([root, life = std::move(life)]() mutable {
    // The handlers go first, so that no tick or click runs against a tree that is being taken
    // down.
    life.Dispose();
    root->SetActive(false);
    root->Destroy();
  });
}

// A card that hides the game and keeps all input from it.
struct Modal {
  Modal(Pictures& pictures, std::string name, const LocalizedString& title)
      : Root(SceneObject::Create(std::move(name))), Frame(Build(Kit(pictures, *Root), title)) {}

  static PopupFrame Build(const Kit& kit, const LocalizedString& title) {
    const PopupFrame frame = kit.Popup(title);
    frame.GetCanvas()->SetWorldCamera({}).SetSortingOrder(ModalOrder);
    frame.Screen().On(Surface::Glass, 0);
    return frame;
  }

  // Ties the click handler to the card's life. Call it before Show, which moves Life away.
  void OnClick(const Ref<Button>& button, Action action) {
    button->OnClickAsObservable().Subscribe(std::move(action)).AddTo(Life);
  }

  // Call this last and once: Life is moved into the result, which also holds Root, so the Modal
  // itself may go out of scope afterwards. The close button and Escape both run `onClose`.
  Subscription Show(Stage& stage, const Action& onClose) {
    OnClick(Frame.CloseButton(), onClose);
    Life.Add(stage.GetInput().Capture([onClose](Key key) {
      if (key == Key::Escape) onClose();
    }));
    return Present(stage, Root, std::move(Life));
  }

  // Declared before Frame, since members are initialised in this order and Build needs the
  // finished Root.
  Ref<SceneObject> Root;
  PopupFrame Frame;
  CompositeDisposable Life;
};

// Reserves the banner's height at one edge of the screen, at once and again on each change of the
// screen. The screen is held by reference and must outlive the subscription.
Subscription KeepOutOfSafeArea(Screen& screen, bool atTop) {
  const auto reserve = [&screen, atTop] {
    Insets margins;
    (atTop ? margins.Top : margins.Bottom) = BannerHeight * screen.PixelsPerUnit();
    screen.Resize(screen.PixelSize(), margins);
  };
  reserve();
  return Subscription([&screen, following = screen.Changed().Subscribe(reserve)]() mutable {
    // Stop following before giving the margin back, or the Resize below could set off `reserve`
    // and take it again.
    following.Dispose();
    screen.Resize(screen.PixelSize());
  });
}

}  // namespace

// `onEnd` gets true when the time is up and false from the close button or Escape. The caller has
// to end the subscription in answer, because each later tick would report true again.
Subscription Placeholders::ShowAd(platform::AdFormat format, const std::string& placement, Seconds length,
                                  Callback<void(bool)> onEnd) {
  const bool video = format == platform::AdFormat::Rewarded;
  Modal ad(pictures_, video ? "VideoAd" : "InterstitialAd",
           Text(video ? "Ads/Video/Title" : "Ads/Break/Title"));
  const auto body = ad.Frame.Body();
  const auto panel = body.Panel();
  panel.Icon(video ? "icons/video" : "icons/clock", PictureSize).Tinted(video ? look::Video : look::Teal);
  panel.Caption("placement").Verbatim().Showing(placement);
  body.Paragraph(Text(video ? "Ads/Video/Body" : "Ads/Break/Body"));
  const auto gauge = body.Gauge().Filled(0);
  const auto countdown = gauge.AddCaption("countdown");

  // Unscaled time keeps the countdown running when the game's time is slowed or stopped.
  const Seconds start = FrameLoop::Current().UnscaledTime();
  const auto tick = [=] {
    const Seconds elapsed = FrameLoop::Current().UnscaledTime() - start;
    // Leaving here also keeps the division below from a zero length, which ends on the first tick.
    if (elapsed >= length) return onEnd(true);
    gauge.Filled(static_cast<float>(elapsed / length));
    // Rounded up, so the last second reads 1 and zero is never shown: of 5 seconds, 0.2 elapsed
    // still shows 5, and 4.5 elapsed shows 1.
    countdown.Showing(std::to_string(std::lround(std::ceil((length - elapsed).count()))));
  };
  EveryLateUpdate().Subscribe(tick).AddTo(ad.Life);
  return ad.Show(stage_, [onEnd] { onEnd(false); });
}

Subscription Placeholders::ShowBanner(platform::BannerPosition position, Action onClick) {
  const bool atTop = position == platform::BannerPosition::Top;
  const Ref<SceneObject> root = SceneObject::Create("BannerAd");
  root->Add<Canvas>(BannerOrder);
  const auto strip = Kit(pictures_, *root).Row().On(Surface::Glass, 0);
  const Vec2 edge = atTop ? anchor::Top : anchor::Bottom;
  // The anchors run from 0 to 1 across and share one y, so the strip spans the full width and
  // keeps its height at the chosen edge.
  root->Place(edge, {}, {0, BannerHeight}).SetAnchors({0, edge.y}, {1, edge.y});
  strip.Line(Text("Ads/Banner")).Sized(look::CaptionSize);

  CompositeDisposable life;
  strip.Tappable()->OnClickAsObservable().Subscribe(std::move(onClick)).AddTo(life);
  // Part of the banner's life, so the margin is given back when the banner goes.
  life.Add(KeepOutOfSafeArea(stage_.GetScreen(), atTop));
  return Present(stage_, root, std::move(life));
}

// Closing the form is not an answer: the close button and Escape run `onDismiss`, and only the two
// buttons reach `onAnswer`.
Subscription Placeholders::ShowConsentForm(Callback<void(bool)> onAnswer, Action onDismiss) {
  Modal form(pictures_, "ConsentForm", Text("Ads/Consent/Title"));
  const auto body = form.Frame.Body();
  body.Icon("icons/shield", PictureSize).Tinted(look::Teal);
  body.Paragraph(Text("Ads/Consent/Body"));
  const auto answers = body.Row();
  form.OnClick(answers.Button("refuse", Tone::Teal, Text("Common/No")).Grow(),
               [onAnswer] { onAnswer(false); });
  form.OnClick(answers.Button("accept", Tone::Teal, Text("Common/Yes")).Grow(),
               [onAnswer] { onAnswer(true); });
  return form.Show(stage_, onDismiss);
}

Subscription Placeholders::ShowPurchaseSheet(const std::string& product, const std::string& price,
                                             Callback<void(bool)> onAnswer) {
  Modal sheet(pictures_, "StoreSheet", Text("TestStore/Title"));
  const auto body = sheet.Frame.Body();
  const auto row = body.ListRow("item");
  row.Icon("icons/cart").Tinted(look::Teal);
  row.Line("product").Verbatim().Showing(product).Grow();
  row.Line("price").Verbatim().Showing(price);
  body.Paragraph(Text("TestStore/Notice"));
  const auto answers = body.Row();
  // Shared by the Cancel button, the close button and Escape, so every way out but paying counts
  // as a refusal.
  const auto cancel = [onAnswer] { onAnswer(false); };
  sheet.OnClick(answers.Button("cancel", Tone::Quiet, Text("Common/Cancel")).Grow(), cancel);
  sheet.OnClick(answers.Button("pay", Tone::Confirm, Text("TestStore/Buy")).Grow(),
                [onAnswer] { onAnswer(true); });
  return sheet.Show(stage_, cancel);
}

Subscription Placeholders::ShowAchievements(const std::vector<ListedAchievement>& achievements,
                                            const Action& onClose) {
  Modal screen(pictures_, "Achievements", Text("Menu/Achievements"));
  const auto rows = screen.Frame.Body().ScrollList().Height(ListHeight).Content();
  for (const auto& [role, state] : achievements) {
    const auto row = rows.ListRow(role);
    row.Icon(state.Completed ? "icons/trophy" : "icons/lock")
        .Tinted(state.Completed ? look::Amber : look::Teal);
    // Hidden alone picks the text, whether or not the achievement is completed. A visible role
    // "first-win" looks up "Achievement/first-win".
    row.Line(Text(state.Hidden ? "Achievement/Secret" : "Achievement/" + role)).Named("goal").Grow();
    if (state.Completed) row.Icon("icons/check").Tinted(look::Teal).Named("earned");
  }
  return screen.Show(stage_, onClose);
}

}  // namespace lorvane::desktop
