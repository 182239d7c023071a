// Binds the daily puzzle: its calendar, its star bar, its end screen and its popups. See docs/daily.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::modes {

// After the board, on whose screen it builds the star bar.
void DailyPuzzleInstaller(Container& container);

}  // namespace lorvane::modes
