/*
 * Maps property names to functions that read them from a profile and turn the result into JSON. A
 * lookup scans one constant table, calls the row's function, and lets the type of the value choose
 * a ToJson overload. Rows for the plain values come from plain_values.inc, and the others are
 * written by hand.
 */
#include "data/profile/profile_properties.h"

#include <functional>

#include "data/profile/user_data.h"

namespace lorvane::data {
namespace {

// Takes whatever converts to Json by itself, such as flags, numbers and texts.
Json ToJson(Json value) { return value; }

// Text for display, unlike the profile store, which keeps a date as a number of days.
Json ToJson(DateTime date) { return date.ToString(); }

template <class T>
Json ToJson(const std::vector<T>& list) {
  return Json::ArrayOf(list);
}

// Asks for the value at the time of the call, so a row never shows an old one.
template <class T>
Json ToJson(const CustomReactiveProperty<T>& property) {
  return property.Value();
}

// Member may be a getter or a data member, since std::invoke accepts both. As it is a template
// argument, every instance has the same signature and fits Property::Get.
template <auto Member>
Json Read(const UserData& profile) {
  return ToJson(std::invoke(Member, profile));
}

struct Property {
  std::string_view Name;
  Json (*Get)(const UserData&);
};

// A new plain value gets its row from the include, but any other property needs one added here.
// The two highest levels use lambdas because they are reference members of UserData, and C++ has
// no pointer to a reference member.
constexpr Property Properties[] = {
#define PROFILE_VALUE(Type, Name, key, fallback) {#Name, Read<&UserData::Name>},
#include "data/profile/plain_values.inc"
    {"Connected", Read<&UserData::Connected>},
    {"WelcomePackJustGiven", Read<&UserData::WelcomePackJustGiven>},
    {"IsBackupMarked", Read<&UserData::IsBackupMarked>},
    {"HighestUnlockedLevel", Read<&UserData::HighestUnlockedLevel>},
    {"PendingBonusWordsFound", Read<&UserData::PendingBonusWordsFound>},
    {"WateringCanUnlocked", Read<&UserData::WateringCanUnlocked>},
    {"WateringCanTutoDone", Read<&UserData::WateringCanTutoDone>},
    {"WateringCanDrained", Read<&UserData::WateringCanDrained>},
    {"Item5Balance", Read<&UserData::Item5Balance>},
    {"ChangedLocale", Read<&UserData::ChangedLocale>},
    {"Language", Read<&UserData::Language>},
    {"HasGdprBeenSeen", Read<&UserData::HasGdprBeenSeen>},
    {"LastHintSaleStartingDateTime", Read<&UserData::LastHintSaleStartingDateTime>},
    {"LastDayPlayed", Read<&UserData::LastDayPlayed>},
    {"LastRegisteredEventDate", Read<&UserData::LastRegisteredEventDate>},
    {"LastSeenLeaderboardEvent", Read<&UserData::LastSeenLeaderboardEvent>},
    {"AvatarCount", Read<&UserData::AvatarCount>},
    {"LastKnownAvatar", Read<&UserData::LastKnownAvatar>},
    {"CollectiblesItemCount", Read<&UserData::CollectiblesItemCount>},
    {"GdprAccepted", Read<&UserData::GdprAccepted>},
    {"ADRemovalEnabled", Read<&UserData::ADRemovalEnabled>},
    {"CollectiblesUnlocked", Read<&UserData::CollectiblesUnlocked>},
    {"LeaderboardUnlocked", Read<&UserData::LeaderboardUnlocked>},
    {"TeamUnlocked", Read<&UserData::TeamUnlocked>},
    {"LeaderboardNotificationsEnableRequired", Read<&UserData::LeaderboardNotificationsEnableRequired>},
    {"CollectionNotificationsEnableRequired", Read<&UserData::CollectionNotificationsEnableRequired>},
    {"MainTutorialStep", Read<&UserData::MainTutorialStep>},
    {"DailyTutorialStep", Read<&UserData::DailyTutorialStep>},
    {"PiggyBankCurrentAmount", Read<&UserData::PiggyBankCurrentAmount>},
    {"LastPlayedMainLevel", Read<&UserData::LastPlayedMainLevel>},
    {"HighestUnlockedMainLevel",
     [](const UserData& profile) { return ToJson(profile.HighestUnlockedMainLevel); }},
    {"HighestUnlockedExpertLevel",
     [](const UserData& profile) { return ToJson(profile.HighestUnlockedExpertLevel); }},
};

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> ProfilePropertyNames() {
  std::vector<std::string_view> names;
  for (const Property& property : Properties) names.push_back(property.Name);
  return names;
}

// Names must match exactly, including case. A property that was never stored still gives its
// default, so nothing means only that the name is unknown.
std::optional<Json> ReadProfileProperty(const UserData& profile, std::string_view name) {
  for (const Property& property : Properties) {
    if (property.Name == name) return property.Get(profile);
  }
  return std::nullopt;
}

}  // namespace lorvane::data
