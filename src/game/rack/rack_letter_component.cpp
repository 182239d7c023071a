/*
 * Shows one letter of the rack over a disc, and reports when a pointer touches it. At rest the
 * disc is scaled to zero; selecting grows it and whitens the letter, while deselecting or a
 * verdict shrinks it and turns the letter back to ink. Every animation goes through one tween, so
 * a new one replaces the one under way.
 */
#include "game/rack/rack_letter_component.h"

#include <glm/geometric.hpp>

#include "engine/animation/timeline.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "presentation/kit/board_look.h"

namespace lorvane::game {
namespace {

using namespace presentation;

constexpr float TileSize = 190;
constexpr float FontSize = 128;

// Round, so that a straight line to the next tile but one does not catch its corner.
class RoundHitArea final : public Graphic {
 public:
  bool CatchesPointer(Vec2 localPoint) const override {
    // The radius is half the width: a tile of 190 catches points up to 95 from its centre, while
    // its corners lie about 134 away.
    return glm::length(localPoint) <= Object().Size().x / 2;
  }

 private:
  void BuildMesh(Mesh&) override {}
};

}  // namespace

Color VerdictColor(data::ValidationStatus status) {
  switch (status) {
    case data::ValidationStatus::Valid: return look::Confirm;
    case data::ValidationStatus::Invalid: return look::Alert;
    case data::ValidationStatus::Bonus: return look::Video;
    default: return look::SoftInk;
  }
}

void RackLetterComponent::OnAdded() {
  Object().Add<RoundHitArea>().SetRaycastTarget();
  disc_ = Object().AddChild("disc").Stretch().SetScale(0).Add<Plate>(DiscStyle(look::Play));
  text_ = Object().AddChild("letter").Stretch().Add<Label>();
  text_->SetAlignment(anchor::Center).SetColor(look::Ink);
}

const std::string& RackLetterComponent::Letter() const { return text_->Text(); }

void RackLetterComponent::SetLetter(const std::string& letter) { text_->SetText(letter); }

void RackLetterComponent::ApplySizeRatio(float ratio) {
  // The hit circle reads this size, so it shrinks along. A ratio of 0.8 gives a tile of 152, a hit
  // radius of 76 and a font size of 102.4.
  Object().SetSize(Vec2{TileSize * ratio});
  text_->SetFontSize(FontSize * ratio);
}

void RackLetterComponent::Hide() {
  motion_.Cancel();
  disc_->Object().SetScale(0);
  text_->SetColor(look::Ink).Object().SetScale(0);
}

void RackLetterComponent::PlayAppearAnimation(Seconds delay) { Play(Timeline().At(delay).PopIn(text_)); }

void RackLetterComponent::Select() {
  disc_->SetStyle(DiscStyle(look::Play));
  // Play cancels a pop-in that is still running, so the scale is set here; the letter could
  // otherwise stay part-grown.
  text_->SetColor(look::White).Object().SetScale(1);
  Play(Timeline().Scale(disc_, 0.7f, 1, 0.14s, Ease::OutBack));
}

void RackLetterComponent::Deselect() {
  text_->SetColor(look::Ink);
  Play(Timeline().ScaleTo(disc_, 0, 0.1s, Ease::Accelerate));
}

void RackLetterComponent::PlayVerdict(data::ValidationStatus status) {
  disc_->SetStyle(DiscStyle(VerdictColor(status)));
  // The disc stays full for 0.2 s, then shrinks while the letter darkens, and both end at 0.36 s.
  disc_->Object().SetScale(1);
  Play(Timeline()
           .At(0.2s)
           .ScaleTo(disc_, 0, 0.16s, Ease::InBack)
           .Tint(text_, look::White, look::Ink, 0.16s, Ease::InCubic));
}

void RackLetterComponent::OnPointerEnter(const PointerEvent& event) {
  // Without this check, merely hovering over a tile would start a trace.
  if (event.Pressed) touched_.OnNext();
}

void RackLetterComponent::Play(Timeline motion) {
  motion_.Cancel();
  motion_ = Animate(Object(), std::move(motion));
}

}  // namespace lorvane::game
