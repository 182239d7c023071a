// One edition's pair of coin flights. A DestroyObjectByProject beside it names the editions that it is not
// for.
#pragma once

#include "presentation/currency/add_currency_data.h"
#include "presentation/edition/destroy_object_by_project.h"
#include "presentation/edition/thematized_fields.h"

namespace lorvane::hud {

// Holds two templates as plain data and answers what the edition switch asks: which object this
// is, whether a filter limits it, and which projects the filter names. It plays nothing.
// FrontExposer copies both templates out of the variant that is chosen.
class AddCurrencyAnimationBehaviourSerializer final : public Component,
                                                      public presentation::IThematizedSerializer {
 public:
  AddCurrencyAnimationBehaviourSerializer(presentation::ObjectTemplate withBubble,
                                          presentation::ObjectTemplate withoutBubble)
      : WithBubble(std::move(withBubble)), WithoutBubble(std::move(withoutBubble)) {}

  SceneObject& GetSceneObject() const override { return Object(); }
  bool HasFilter() const override { return static_cast<bool>(Filter()); }
  presentation::Projects Filters() const override {
    return Filter() ? Filter()->Filter() : presentation::Projects::None;
  }

  const presentation::ObjectTemplate WithBubble;
  const presentation::ObjectTemplate WithoutBubble;

 private:
  // Looked up at each call instead of being stored, so it does not matter which of the two
  // components is added first. It is empty when the variant has no filter.
  Ref<presentation::DestroyObjectByProject> Filter() const {
    return Object().Get<presentation::DestroyObjectByProject>();
  }
};

}  // namespace lorvane::hud
