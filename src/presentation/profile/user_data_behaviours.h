// Rows for diagnostic screens. Each shows, once, the profile property that its object is named after.
#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Json;
class Label;
class Slider;
class TextField;
}  // namespace lorvane::inline engine

namespace lorvane::data {
class UserData;
}

namespace lorvane::presentation {

class ProfilePropertyDisplay : public Component {
 protected:
  explicit ProfilePropertyDisplay(Ref<Label> title) : title_(std::move(title)) {}

  // Not called when the object's name is no property.
  virtual void Show(const Json& value) = 0;

 private:
  void Start() final;

  Inject<data::UserData> userData_{*this};
  Ref<Label> title_;
};

// Shows the one control that suits the property's type.
class UserDataBehaviour final : public ProfilePropertyDisplay {
 public:
  struct Controls {
    Ref<TextField> StringValue;
    Ref<Slider> BoolValue;
    Ref<TextField> LongValue;
  };

  UserDataBehaviour(Ref<Label> title, Controls controls)
      : ProfilePropertyDisplay(std::move(title)), controls_(std::move(controls)) {}

 private:
  void Show(const Json& value) override;

  Controls controls_;
};

class UserDataBooleanBehaviour final : public ProfilePropertyDisplay {
 public:
  UserDataBooleanBehaviour(Ref<Label> title, Ref<Slider> toggle)
      : ProfilePropertyDisplay(std::move(title)), toggle_(std::move(toggle)) {}

 private:
  void Show(const Json& value) override;

  Ref<Slider> toggle_;
};

// Shows a property of any type as text.
class UserDataStringBehaviour final : public ProfilePropertyDisplay {
 public:
  UserDataStringBehaviour(Ref<Label> title, Ref<Label> value)
      : ProfilePropertyDisplay(std::move(title)), value_(std::move(value)) {}

 private:
  void Show(const Json& value) override;

  Ref<Label> value_;
};

}  // namespace lorvane::presentation
