/*
 * Gives each popup id its name, from the same list that generates the enum, so position and id
 * agree.
 */
#include "navigation/popups/popup_kind.h"

#include <array>

namespace lorvane::navigation {
namespace {

constexpr std::array Names{
#define LORVANE_POPUP(name) std::string_view(#name),
#include "navigation/popups/popup_flow_entity_ids.inc"
#undef LORVANE_POPUP
};

}  // namespace

// Throws std::out_of_range for an id beyond the list.
std::string_view NameOf(PopupFlowEntityId id) { return Names.at(static_cast<std::size_t>(id)); }

std::span<const std::string_view> PopupFlowEntityNames() { return Names; }

}  // namespace lorvane::navigation
