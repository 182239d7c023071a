/*
 * Turns a template's root object into the box or frame that the rest is built in. Parts start from
 * Bare(), in dark ink; popups and views start from WholeScreen(), in white.
 */
#include "presentation/kit/kit.h"

#include "engine/assets/pictures.h"
#include "engine/core/container.h"

namespace lorvane::presentation {

Kit::Kit(Container& container, SceneObject& root) : Kit(container.Resolve<Pictures>(), root) {}

Sprite Kit::SpriteAt(std::string_view address) const { return Bare().SpriteAt(address); }

PopupFrame Kit::Popup(const Wording& title) const { return {WholeScreen(), title}; }

// The explicit nullopt still builds a card, only untitled; the one-argument constructor in
// Overlay() builds none.
PopupFrame Kit::Popup() const { return {WholeScreen(), std::nullopt}; }

PopupFrame Kit::Overlay() const { return PopupFrame(WholeScreen()); }

ViewFrame Kit::View() const { return ViewFrame(WholeScreen()); }

Box Kit::Column() const { return Bare().AsLine(Axis::Vertical); }

Box Kit::Row() const { return Bare().AsLine(Axis::Horizontal); }

Box Kit::Stack() const { return Bare().AsStack(); }

Box Kit::ListRow() const { return Bare().AsListRow(); }

Box Kit::WholeScreen() const { return Stack().Cover().Inked(look::White); }

}  // namespace lorvane::presentation
