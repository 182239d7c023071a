// Plays one flight of currency icons.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::inline engine {
class Timeline;
class TimelinePlayer;
}  // namespace lorvane::inline engine

namespace lorvane::hud {

// Whether "+25" shows under the counter while the icons land.
enum class AmountBubble { Hidden, Shown };

class AddCurrencyAnimationBehaviour final : public Component {
 public:
  AddCurrencyAnimationBehaviour(Sprite icon, AmountBubble bubble) : icon_(std::move(icon)), bubble_(bubble) {}

  void SetAnimationParameters(const presentation::AddCurrencyData& flight);
  void PlayAnimation();

 private:
  void OnAdded() override;
  Timeline AddIcons(const presentation::AddCurrencyData& flight);
  Timeline AddBubble(const presentation::AddCurrencyData& flight);

  Sprite icon_;
  AmountBubble bubble_;
  Ref<TimelinePlayer> director_;
};

// The AnimationBehaviour of a flight of these icons.
presentation::ObjectTemplate FlightTemplate(Sprite icon, AmountBubble bubble);

}  // namespace lorvane::hud
