// A row for each property of the profile, for diagnostic screens.
#pragma once

namespace lorvane::data {
class UserData;
}

namespace lorvane::presentation {

class Box;

// A flag shows as a toggle, a number or a text in its field, and anything else as text. Each row reads its
// value once, when it starts.
void AddProfileRows(const Box& list, const data::UserData& profile);

}  // namespace lorvane::presentation
