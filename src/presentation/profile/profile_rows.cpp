/*
 * Builds a panel for each profile property and picks its controls by the type the value has at
 * that moment. The panel is named after the property because the behaviour added to it finds its
 * value by the object's name. The value read here only selects the row; the behaviour reads it
 * again to fill the controls.
 */
#include "presentation/profile/profile_rows.h"

#include "data/profile/profile_properties.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "presentation/controls/improved_slider.h"
#include "presentation/kit/kit.h"
#include "presentation/profile/user_data_behaviours.h"

namespace lorvane::presentation {
namespace {

constexpr float ToggleWidth = 160;

Ref<Slider> AddToggle(const Box& row) { return row.Slider("toggle", 1).Width(ToggleWidth)->GetSlider(); }

// Small enough for a user id.
Ref<TextField> AddField(const Box& row, std::string name) {
  const auto field = row.TextField(std::move(name)).FillWidth();
  for (const Ref<Label>& text : field.Object().GetAllInChildren<Label>())
    text->SetFontSize(look::CaptionSize);
  return field;
}

}  // namespace

void AddProfileRows(const Box& list, const data::UserData& profile) {
  for (const std::string_view name : data::ProfilePropertyNames()) {
    // The name above, so that a long text has the whole width.
    const Box row = list.Panel(std::string(name));
    const Ref<Label> title = row.Paragraph("name").FillWidth().Sized(look::CaptionSize).Aligned(anchor::Left);
    // A property that cannot be read still gets a row, built for a default Json.
    const Json value = data::ReadProfileProperty(profile, name).value_or(Json());
    if (value.IsBool()) {
      row.Object().Add<UserDataBooleanBehaviour>(title, AddToggle(row));
    } else if (value.IsInteger() || value.IsString()) {
      // The behaviour needs all three controls, and hides those that don't suit the value.
      row.Object().Add<UserDataBehaviour>(
          title, UserDataBehaviour::Controls{AddField(row, "text"), AddToggle(row), AddField(row, "number")});
    } else {
      const Ref<Label> shown = row.Caption("value").FillWidth().Aligned(anchor::Left).Verbatim();
      row.Object().Add<UserDataStringBehaviour>(title, shown);
    }
  }
}

}  // namespace lorvane::presentation
