// How installers register kinds of popup.
#pragma once

#include <memory>
#include <string>

#include "foundation/binding.h"
#include "foundation/streams/stream_bases.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_streams.h"
#include "presentation/assets/template.h"

namespace lorvane::navigation {

template <class Entity>
class ShowPopupFlowStream final : public SubjectStream<IShowPopupFlowStream<Entity>> {
  void OnInjected() override {
    showing_ = this->Subscribe([this] { static_cast<PopupFlowEntity<>&>(*entity_).OnShowRequested(); });
  }

  Inject<Entity> entity_{*this};
  Subscription showing_;
};

template <class Entity>
class QuitedPopupFlowStream final : public SubjectStream<IQuitedPopupFlowStream<Entity>> {};

// The options of the kind that has just been bound.
template <class Entity>
class PopupBinding {
 public:
  explicit PopupBinding(Container& container) : container_(container) {}

  const PopupBinding& WithShowStream() const {
    BindStream<ShowPopupFlowStream<Entity>, IShowPopupFlowStream<Entity>>(container_).Lazy();
    return *this;
  }
  const PopupBinding& WithQuitedStream() const {
    BindStream<QuitedPopupFlowStream<Entity>, IQuitedPopupFlowStream<Entity>>(container_).Lazy();
    return *this;
  }

 private:
  Container& container_;
};

// For a kind that shows a template bound elsewhere. It is found under its own class, PopupFlowEntity<> and
// the listed interfaces, and is made on first use unless it is an IInitializable.
template <class Entity, class... Interfaces>
PopupBinding<Entity> BindPopupFlowEntity(Container& container) {
  container
      .BindFactory<Entity, Entity, PopupFlowEntity<>, Interfaces...>([](Container&) {
        auto entity = std::make_shared<Entity>();
        entity->SetKind(Entity::Kind);
        return entity;
      })
      .Lazy();
  return PopupBinding<Entity>(container);
}

// The usual form, which also binds the kind's template under its address.
template <class Entity, class... Interfaces, class Build>
PopupBinding<Entity> BindPopupFlowEntity(Container& container, Build build) {
  using Exposer = typename Entity::ExposerType;
  using Built = std::invoke_result_t<Build, presentation::Kit&>;
  static_assert(std::derived_from<Built, Exposer> || std::convertible_to<Built, Ref<Exposer>>,
                "The template must return the kind's exposer");
  presentation::BindTemplate(container, std::string(Entity::Kind.Address), build);
  return BindPopupFlowEntity<Entity, Interfaces...>(container);
}

}  // namespace lorvane::navigation
