/*
 * Builds the sign-in popup's layout and the clips that move between its steps. Each Add function
 * makes one hidden step in the same popup body and stores the buttons and labels that the flow
 * needs in the exposer. BuildAskAuthPopup then makes a clip per step, which can happen only after
 * all five exist, since each clip also switches the other four off.
 */
#include "engagement/sign_in/ask_auth_template.h"

#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using namespace presentation;
using backend::SignInProvider;
using Exposer = AskAuthPopupFlowExposer;

constexpr float SpinnerRoom = 280;
constexpr float WarningSide = 180;
constexpr Seconds StepTime = 0.2s;

// Steps start hidden; the popup shows nothing of them until one of the clips has been applied.
Box AddStep(const Box& body, std::string name) { return body.Column(std::move(name)).FillWidth().Hidden(); }

Box AddIntro(const Box& body, Exposer& exposer) {
  const Box step = AddStep(body, "intro");
  step.Picture("items/cloud_save").Glow();
  step.Paragraph(Text("SignIn/Intro"));
  // Left without text here, because the amount comes from the remote config when the popup is
  // configured.
  exposer.GiftText = step.Pill(Surface::Gold, "gift").Line("text");
  exposer.ConnectButton = step.Button("connect", Tone::Confirm, Text("SignIn/Title"));
  exposer.CloseButton = step.LinkButton("later", Text("Common/Later"));
  return step;
}

Box AddProviders(const Box& body, Exposer& exposer) {
  const Box step = AddStep(body, "providers");
  step.Picture("items/cloud_save");
  step.Paragraph(Text("SignIn/Choose"));
  const auto add = [&](std::string name, std::string_view caption) {
    const ButtonPiece button = step.Button(std::move(name), Tone::Teal).FillWidth();
    button.Caption().Showing(caption);
    return button;
  };
  // A braced list is evaluated from left to right, so the buttons are created in the order
  // written. The keys are the remote switches that ConfigureExposer checks, and the loop in
  // ChooseStep finds the provider by its button.
  exposer.Providers = {
      {SignInProvider::Google, "authentication_enable_google", add("google", "Google")},
      {SignInProvider::Apple, "authentication_enable_apple", add("apple", "Apple")},
      {SignInProvider::Facebook, "authentication_enable_facebook", add("facebook", "Facebook")}};
  step.Caption(Text("SignIn/LocalAccount"));
  return step;
}

Box AddLoading(const Box& body) {
  const Box step = AddStep(body, "loading");
  step.Stack().Size(SpinnerRoom).Spinner();
  step.Paragraph(Text("SignIn/Waiting"));
  return step;
}

Box AddProfileFound(const Box& body, Exposer& exposer) {
  const Box step = AddStep(body, "found");
  step.Paragraph(Text("SignIn/Found"));
  const Box details = step.ListRow("details");
  details.Line(Text("SignIn/Level"));
  // Level and coins are filled in from the account's document, not from the profile on this
  // device.
  exposer.LevelCount = details.Line("level").Grow();
  exposer.CoinCount = details.Quantity("coins", "coins/coin");
  exposer.KeepOldButton = step.Button("keep", Tone::Confirm, Text("SignIn/Keep")).FillWidth();
  exposer.OverwriteButton = step.Button("overwrite", Tone::Alert, Text("SignIn/Overwrite")).FillWidth();
  exposer.CancelAlreadyButton = step.LinkButton("sign_out", Text("Common/Cancel"));
  return step;
}

// There is no keeping a profile that could not be read.
Box AddProfileUnread(const Box& body, Exposer& exposer) {
  const Box step = AddStep(body, "unread");
  step.Icon("icons/warning", WarningSide).Tinted(look::Amber);
  step.Paragraph(Text("SignIn/Unread"));
  // This step has its own overwrite and cancel buttons, as a button belongs to one step and is
  // hidden with it. The flow treats both pairs alike.
  exposer.OverwriteMaybeButton =
      step.Button("overwrite_unread", Tone::Alert, Text("SignIn/Overwrite")).FillWidth();
  exposer.CancelAlreadyMaybeButton = step.LinkButton("sign_out_unread", Text("Common/Cancel"));
  return step;
}

}  // namespace

AskAuthPopupFlowExposer BuildAskAuthPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("SignIn/Title"));
  // The popup's own corner button becomes CancelButton. The exposer's CloseButton is the "later"
  // link of the intro.
  Exposer exposer{{popup}, popup.CloseButton()};
  const Box intro = AddIntro(popup.Body(), exposer);
  const Box providers = AddProviders(popup.Body(), exposer);
  const Box loading = AddLoading(popup.Body());
  const Box found = AddProfileFound(popup.Body(), exposer);
  const Box unread = AddProfileUnread(popup.Body(), exposer);

  // A clip sets the state of all five steps and of the corner button, so it gives the same picture
  // whichever step came before. ToLoading, for instance, switches off the other four steps and the
  // corner button, then fades the loading step from 0 to 1 in 0.2 seconds.
  const auto clipTo = [&](const Box& shown, bool canCancel) {
    Timeline clip;
    for (const Box& step : {intro, providers, loading, found, unread}) {
      // Compared by object, because the list holds copies of the boxes.
      if (&step.Object() != &shown.Object()) clip.Deactivate(step);
    }
    if (canCancel) {
      clip.Activate(exposer.CancelButton);
    } else {
      clip.Deactivate(exposer.CancelButton);
    }
    return popup.Clip(clip.Activate(shown).Fade(shown, 0, 1, StepTime));
  };
  exposer.ToIntro = clipTo(intro, true);
  exposer.ToConnection = clipTo(providers, true);
  // No corner button while waiting: the sign-in is under way and nothing listens for a tap.
  exposer.ToLoading = clipTo(loading, false);
  exposer.ToAlreadyConnected = clipTo(found, true);
  // Here the step's own cancel link is the way out.
  exposer.ToMaybeAlreadyConnected = clipTo(unread, false);
  return exposer;
}

}  // namespace lorvane::engagement
