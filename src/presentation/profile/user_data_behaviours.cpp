/*
 * Fills a row when it starts: the object's name becomes the title and the key of the property,
 * whose value goes to the subclass's Show.
 */
#include "presentation/profile/user_data_behaviours.h"

#include "data/profile/profile_properties.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace lorvane::presentation {
namespace {

void ShowIfBoolean(Slider& toggle, const Json& value) {
  // The slider serves as a switch, 1 for on and 0 for off. A value of another type leaves it
  // untouched.
  if (const auto isOn = value.As<bool>()) toggle.SetValue(*isOn ? 1 : 0);
}

}  // namespace

void ProfilePropertyDisplay::Start() {
  title_->SetText(Object().Name());
  if (const auto value = data::ReadProfileProperty(*userData_, Object().Name())) Show(*value);
}

void UserDataBehaviour::Show(const Json& value) {
  // The three type tests exclude one another, so at most one control stays active.
  controls_.StringValue->Object().SetActive(value.IsString());
  controls_.BoolValue->Object().SetActive(value.IsBool());
  controls_.LongValue->Object().SetActive(value.IsInteger());
  if (value.IsString()) controls_.StringValue->SetText(value.Text());
  if (value.IsInteger()) controls_.LongValue->SetText(value.Dump());
  ShowIfBoolean(*controls_.BoolValue, value);
}

void UserDataBooleanBehaviour::Show(const Json& value) { ShowIfBoolean(*toggle_, value); }

void UserDataStringBehaviour::Show(const Json& value) {
  // With markup off, tags inside a value show as plain characters.
  value_->SetMarkup(false).SetText(value.IsString() ? value.Text() : value.Dump());
}

}  // namespace lorvane::presentation
