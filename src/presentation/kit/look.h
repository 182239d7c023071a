// The game's colours, type sizes, shapes, spacing and motion. Lengths are canvas units.
#pragma once

#include <chrono>

#include "engine/render/color.h"

namespace lorvane::presentation {

// What a button means, which decides its colour.
enum class Tone { Play, Confirm, Video, Alert, Teal, Quiet };

// What a box is drawn on. It also decides the colour of the text and icons put in the box.
enum class Surface {
  Card,       // cream, raised
  Sand,       // a row or a panel on a card
  White,      // a field or a disc on sand
  Highlight,  // teal: the player's own row, a label pill
  Glass,      // dark and translucent, over a landscape
  Gold,
  Alert,
};

namespace look {

inline constexpr Color Ink = Color::Hex(0x27343F);
inline constexpr Color SoftInk = Color::Hex(0x56626C);
inline constexpr Color White = Color::White();
inline constexpr Color Cream = Color::Hex(0xFFF9EE), CreamLip = Color::Hex(0xD9C7A3);
inline constexpr Color Sand = Color::Hex(0xF3E6CD);
inline constexpr Color Teal = Color::Hex(0x17696B), TealLip = Color::Hex(0x0E4647);
inline constexpr Color Play = Color::Hex(0xD9650F), PlayLip = Color::Hex(0x984207);
inline constexpr Color Confirm = Color::Hex(0x2E9447), ConfirmLip = Color::Hex(0x1D6631);
inline constexpr Color Video = Color::Hex(0x2A7BC8), VideoLip = Color::Hex(0x1A5590);
inline constexpr Color Alert = Color::Hex(0xD93A3A), AlertLip = Color::Hex(0x992424);
inline constexpr Color Gold = Color::Hex(0xFFC933), Amber = Color::Hex(0xF7A81B);
inline constexpr Color Disabled = Color::Hex(0xA9A59B), DisabledLip = Color::Hex(0x858177);
inline constexpr Color Glass = Ink.WithAlpha(0.62f);
inline constexpr Color Shadow = Color::Hex(0x101820, 0.24f);
inline constexpr Color Dim = Color::Hex(0x101820, 0.66f);

inline constexpr float AmountSize = 96;
inline constexpr float TitleSize = 64;
inline constexpr float ButtonSize = 52;
inline constexpr float BodySize = 42;
inline constexpr float CaptionSize = 32;

inline constexpr float CardRadius = 60;
inline constexpr float RowRadius = 36;
inline constexpr float CellRadius = 24;
// More than any shape can take, which rounds its ends fully.
inline constexpr float PillRadius = 1000;
inline constexpr float CardLip = 14;
inline constexpr float ButtonLip = 11;
inline constexpr float SmallLip = 8;

inline constexpr float Step = 12;
inline constexpr float Gap = 2 * Step;
inline constexpr float ScreenMargin = 40;
inline constexpr float TouchSize = 120;
inline constexpr float IconSize = 64;
inline constexpr float RowHeight = 152;
// The strip at the top of every view that belongs to the header's buttons.
inline constexpr float HeaderHeight = 200;

inline constexpr float PressDepth = 6;
inline constexpr std::chrono::milliseconds PressTime{80};
inline constexpr std::chrono::milliseconds PopupInTime{250};
inline constexpr std::chrono::milliseconds PopupOutTime{160};
inline constexpr std::chrono::milliseconds ViewTime{300};

}  // namespace look
}  // namespace lorvane::presentation
