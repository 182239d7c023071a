/*
 * Turns a save into a bit-packed record in Base64 and back. Encode and ReadRecord go through the
 * same fields in the same order, with no tags between them, so a change to one needs the same
 * change in the other. The Write and Read overloads form such pairs for single items; WriteList
 * and ReadList choose among them by element type and put a 32-bit count in front.
 */
#include "data/save/game_save_serializer.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/codec/bit_stream.h"
#include "data/dates/chrono.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"

namespace lorvane::data::GameSaveSerializer {
namespace {

// Day counts are stored with their sign bit flipped.
constexpr std::uint64_t DayBias = std::uint64_t{1} << 63;

void Write(BitStreamWriter& writer, std::uint8_t value) { writer.Append(value, 8); }

void Read(BitStreamReader& reader, std::uint8_t& value) { value = reader.ReadBits(8); }

void Write(BitStreamWriter& writer, CodedWord word) { writer.AppendUint64(word.Word); }

void Read(BitStreamReader& reader, CodedWord& word) { word.Word = reader.ReadUint64(); }

void Write(BitStreamWriter& writer, CellPosition cell) {
  Write(writer, cell.x);
  Write(writer, cell.y);
}

void Read(BitStreamReader& reader, CellPosition& cell) {
  Read(reader, cell.x);
  Read(reader, cell.y);
}

// The cell goes first, although WordIndex is the first member: 24 bits holding x, y and the word
// index, in the order that Read expects.
void Write(BitStreamWriter& writer, const Hint& hint) {
  Write(writer, hint.Cell);
  Write(writer, hint.WordIndex);
}

void Read(BitStreamReader& reader, Hint& hint) {
  Read(reader, hint.Cell);
  Read(reader, hint.WordIndex);
}

template <class T>
void WriteList(BitStreamWriter& writer, const std::vector<T>& list) {
  writer.AppendUint32(static_cast<std::uint32_t>(list.size()));
  for (const T& item : list) Write(writer, item);
}

template <class T>
void ReadList(BitStreamReader& reader, std::vector<T>& list) {
  // AtEnd stops a count larger than the data, so a damaged length cannot keep the loop adding
  // items.
  for (std::uint32_t left = reader.ReadUint32(); left > 0 && !reader.AtEnd(); --left) {
    Read(reader, list.emplace_back());
  }
}

// Flipping the sign bit makes the stored numbers sort like the days: day -1 becomes
// 0x7FFFFFFFFFFFFFFF and day 0 becomes 0x8000000000000000.
void WriteDate(BitStreamWriter& writer, DateTime date) {
  writer.AppendUint64(static_cast<std::uint64_t>(Chrono::ToDays(date)) ^ DayBias);
}

// Nothing when the stored day is off the calendar.
std::optional<DateTime> ReadDate(BitStreamReader& reader, DateTime whenCutShort) {
  const auto days = static_cast<std::int64_t>(reader.ReadUint64() ^ DayBias);
  // Tested before the range: missing bits read as zero, and a stored zero turns into the lowest
  // 64-bit day, which could pass for a damaged date and lose the whole record.
  if (!reader.CanRead()) return whenCutShort;
  if (days < Chrono::FirstDay || days > Chrono::LastDay) return std::nullopt;
  return Chrono::FromDays(days);
}

std::optional<GameSave> ReadRecord(BitStreamReader& reader, GameSaveType type, DateTime today) {
  // Another version ends the reading here, before its fields could be taken for this layout. An
  // empty record reads as version 0 and ends here too.
  if (GameSaveVersions{reader.ReadUint32()} != GameSaveVersions::CurrentVersion) return std::nullopt;
  const std::uint64_t puzzleHash = reader.ReadUint64();
  GameSave::Progress progress;
  ReadList(reader, progress.Hints);
  ReadList(reader, progress.Previews);
  ReadList(reader, progress.DiscoveredWords);
  ReadList(reader, progress.DiscoveredBonusWords);
  ReadList(reader, progress.BountyCells);
  ReadList(reader, progress.IncentiveCells);
  ReadList(reader, progress.DiscoveredCells);
  const auto date = ReadDate(reader, today);
  if (!date) {
    log::Error("The saved progress of puzzle {} has an impossible date", puzzleHash);
    return std::nullopt;
  }
  progress.CollectedIncentivesCount = reader.ReadUint32();

  GameSave save(type, *date, puzzleHash, std::move(progress));
  // Early records end here; the missing bits read as zero.
  save.UsedRewardedHint = reader.ReadBits(1) == 1;
  save.WateringCanUsed = reader.ReadUint32();
  return save;
}

}  // namespace

std::string Encode(const GameSave& save) {
  BitStreamWriter writer;
  // Decode accepts only the current version, so a save with another Version does not come back.
  writer.AppendUint32(static_cast<std::uint32_t>(save.Version));
  writer.AppendUint64(save.PuzzleHash);
  WriteList(writer, save.Hints());
  WriteList(writer, save.Previews());
  WriteList(writer, save.DiscoveredWords());
  WriteList(writer, save.DiscoveredBonusWords());
  WriteList(writer, save.BountyCells());
  WriteList(writer, save.IncentiveCells());
  WriteList(writer, save.DiscoveredCells());
  WriteDate(writer, save.PuzzleDate);
  writer.AppendUint32(save.CollectedIncentivesCount());
  writer.Append(save.UsedRewardedHint ? 1 : 0, 1);
  writer.AppendUint32(save.WateringCanUsed);
  return base64::Encode(writer.Finish());
}

GameSave Decode(std::string_view base64Encoded, GameSaveType type, DateTime today) {
  const GameSave fresh(type, today, 0);
  const auto bytes = base64::Decode(base64Encoded);
  if (!bytes) {
    log::Error("A saved progress is not Base64 text");
    return fresh;
  }
  BitStreamReader reader(*bytes);
  return ReadRecord(reader, type, today).value_or(fresh);
}

void LogData(std::string_view bytes) {
  std::string bits;
  // The cast keeps bytes of 128 and above from printing as negative numbers where char is signed;
  // 'A' gives 01000001.
  for (const char byte : bytes) bits += fmt::format("{:08b} ", static_cast<std::uint8_t>(byte));
  log::Info("{}", bits);
}

}  // namespace lorvane::data::GameSaveSerializer
