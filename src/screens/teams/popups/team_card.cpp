/*
 * Builds and fills the team card that several popups share. AddTeamCard lays out the labels and
 * returns their handles; Show writes a basic record into them, and SetTeamLevel adds the level
 * once a full record is at hand.
 */
#include "screens/teams/popups/team_card.h"

#include <fmt/format.h>

#include "engine/text/localized_label.h"
#include "presentation/kit/pieces.h"

namespace lorvane::screens {
namespace {

namespace look = presentation::look;

constexpr float EmblemSize = 240;

}  // namespace

void TeamCard::Show(const backend::TeamBasicInfo& team) const {
  Emblem->SetLogo(team.Logo);
  Name->SetText(team.Name);
  Description->SetText(team.Description);
  // An empty description is hidden, and a later team that has one brings the label back.
  Description->Object().SetActive(!team.Description.empty());
  Members->SetText(MemberCountText(team));
  LevelRequired->SetText(std::to_string(team.MinLevelToJoin));
  // Any visibility other than VisibleToEveryone reads as closed.
  const bool isOpen = team.Visibility == backend::TeamVisibility::VisibleToEveryone;
  ShowText(*RecruitmentState, Text(isOpen ? "Team/RecruitmentOpen" : "Team/RecruitmentClosed"));
}

void TeamCard::SetTeamLevel(std::int64_t teamLevel) const { TotalLevel->SetText(std::to_string(teamLevel)); }

TeamCard AddTeamCard(const presentation::Box& column) {
  TeamCard card;
  card.Emblem = AsEmblem(column.Slot("emblem", EmblemSize));
  const auto words = column.Column("words").Gap(look::Step).FillWidth();
  card.Name = words.Title("name").Verbatim();
  card.Description = words.Paragraph("description").Tinted(look::SoftInk).Verbatim();

  const auto facts = column.Column("facts").FillWidth();
  const auto size = facts.Row("size").FillWidth();
  card.Members = AddTeamFact(size, "members", Text("Team/Members"));
  card.TotalLevel = AddTeamFact(size, "totalLevel", Text("Team/TotalLevel"));
  const auto entry = facts.Row("entry").FillWidth();
  card.LevelRequired = AddTeamFact(entry, "levelRequired", Text("Team/MinLevel"));
  card.RecruitmentState = AddTeamFact(entry, "recruitment", Text("Team/Recruitment"));
  return card;
}

// Width(0) with Grow() makes the tiles of a row take their width from the free space, not from the
// length of their captions.
Ref<Label> AddTeamFact(const presentation::Box& row, const char* name, const LocalizedString& caption) {
  const auto tile = row.Panel("fact").Gap(0).Padding(look::Step).Width(0).Grow().Height(look::RowHeight);
  tile.Caption(caption);
  return tile.Line(name)
      .Sized(look::ButtonSize)
      .Tinted(look::Teal)
      .Aligned(anchor::Center)
      .Height(look::IconSize);
}

// Both figures are written as they come, so no members out of 30 gives "0/30".
std::string MemberCountText(const backend::TeamBasicInfo& team) {
  return fmt::format("{}/{}", team.MemberCount, team.MaxMemberCount);
}

}  // namespace lorvane::screens
