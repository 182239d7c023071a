// What a kind of popup declares about itself. See docs/popups.md.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/seconds.h"

namespace lorvane::navigation {

enum class PopupFlowEntityId {
#define LORVANE_POPUP(name) name,
#include "navigation/popups/popup_flow_entity_ids.inc"
#undef LORVANE_POPUP
};

std::string_view NameOf(PopupFlowEntityId id);
// Indexed by id.
std::span<const std::string_view> PopupFlowEntityNames();

// High interrupts Normal; Extreme interrupts anything, itself included.
enum class PopupFlowPriority { Normal, High, Extreme };

// Whether asking again, while a display with the same id is waiting or shown, joins it or makes another.
enum class PopupFlowDuplicationType { Merge, Additive };

struct PopupKind {
  PopupFlowEntityId Id = PopupFlowEntityId::None;
  // Of its template.
  std::string_view Address{};
  PopupFlowPriority Priority = PopupFlowPriority::Normal;
  PopupFlowDuplicationType DuplicationType = PopupFlowDuplicationType::Merge;
  // Whether input is blocked, and navigation paused, while the template loads.
  bool LoadBlockNavigation = true;
  // How long the popup and the dim hold back before they come in.
  Seconds Delay{};

  // For a kind that differs from another only in how urgent it is.
  constexpr PopupKind As(PopupFlowEntityId id, PopupFlowPriority priority) const {
    PopupKind variant = *this;
    variant.Id = id;
    variant.Priority = priority;
    return variant;
  }
};

}  // namespace lorvane::navigation
