#include "model/inventory/inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "model/cards/card_kinds.h"
#include "model/cards/card_orders.h"
#include "model/preference_store.h"
#include "model/saturating.h"

namespace chestsim {

namespace {

constexpr std::string_view kCardsKey = "cards";

// The stored key of a card kind's goal target: its word followed by "Goal".
const std::string& GoalKey(CardName name) {
  static const CardArray<std::string> keys = [] {
    CardArray<std::string> out;
    for (const CardName n : kCardGoalOrder) out[n] = fmt::format("{}Goal", ToString(n));
    return out;
  }();
  return keys[name];
}

struct FloatField {
  std::string_view key;
  float Inventory::*field;
};

// Read and written in this order.
constexpr std::array<FloatField, 17> kFloatFields{{
    {"Deckd1", &Inventory::Deckd1},
    {"Deckd2", &Inventory::Deckd2},
    {"Deckd3", &Inventory::Deckd3},
    {"Deckd4", &Inventory::Deckd4},
    {"Deckd5", &Inventory::Deckd5},
    {"Deckd6", &Inventory::Deckd6},
    {"Deckd7", &Inventory::Deckd7},
    {"Deckd8", &Inventory::Deckd8},
    {"AvgElixir", &Inventory::AvgElixir},
    {"DeckElixir1", &Inventory::DeckElixir1},
    {"DeckElixir2", &Inventory::DeckElixir2},
    {"DeckElixir3", &Inventory::DeckElixir3},
    {"DeckElixir4", &Inventory::DeckElixir4},
    {"DeckElixir5", &Inventory::DeckElixir5},
    {"DeckElixir6", &Inventory::DeckElixir6},
    {"DeckElixir7", &Inventory::DeckElixir7},
    {"DeckElixir8", &Inventory::DeckElixir8},
}};

struct IntField {
  std::string_view key;
  std::int32_t Inventory::*field;
};

// The 13 other integer fields, in read order.
constexpr std::array<IntField, 13> kIntReadOrder{{
    {"ReviewClickedOnce", &Inventory::ReviewClickedOnce},
    {"elixirExtra", &Inventory::elixirExtra},
    {"goldExtra", &Inventory::goldExtra},
    {"gemExtra", &Inventory::gemExtra},
    {"expExtra", &Inventory::expExtra},
    {"trophyExtra", &Inventory::trophyExtra},
    {"exp", &Inventory::exp},
    {"gold", &Inventory::gold},
    {"expMultiply", &Inventory::expMultiply},
    {"goldMultiply", &Inventory::goldMultiply},
    {"gem", &Inventory::gem},
    {"trophy", &Inventory::trophy},
    {"elixir", &Inventory::elixir},
}};

// The position of an integer field in the read order.
constexpr std::size_t IntAt(std::string_view key) {
  for (std::size_t i = 0; i < kIntReadOrder.size(); ++i) {
    if (kIntReadOrder[i].key == key) return i;
  }
  throw std::logic_error("no integer field of that name");
}

// Written first, right after "cards".
constexpr std::array<std::size_t, 2> kIntWriteFirst{IntAt("exp"), IntAt("ReviewClickedOnce")};

// Written last, after the goal targets.
constexpr std::array<std::size_t, 11> kIntWriteLast{
    IntAt("elixirExtra"), IntAt("gemExtra"), IntAt("expExtra"),    IntAt("goldExtra"),
    IntAt("trophyExtra"), IntAt("gold"),     IntAt("expMultiply"), IntAt("goldMultiply"),
    IntAt("gem"),         IntAt("trophy"),   IntAt("elixir"),
};

constexpr std::int32_t kDefaultGoal = 5;

// Thresholds of the next arena for arenas 0 to 22.
constexpr std::array<std::int32_t, 23> kArenaThresholds{
    1,    300,  600,  1000, 1300,  1600,  2000,  2300,  2600,  3000,  3300,  3600,
    4000, 4500, 5500, 7000, 12000, 15000, 18000, 22500, 25500, 30000, 40000,
};

// Arenas 0 to 22, then the top arena (index 23 and every index out of range).
constexpr std::array<std::string_view, 24> kArenaNames{
    "Mudlark Yard",    "Thistle Ring",    "Saltmarsh Pit",  "Lanternfold",      "Copperbrook",     "Ashen Terrace",
    "Gullwind Cliffs", "Reedmoor Fen",    "Cobalt Hollow",  "Emberwick",        "Frostmere Ledge", "Quarry of Echoes",
    "Duskvale",        "Ironroot Basin",  "Gloamspire",     "Tidecrown Shoal",  "Stormhearth",     "Veilwood",
    "Sunken Orrery",   "Glasswing Dunes", "Obsidian Reach", "Starfall Caldera", "Thronesmoke",     "Zenith of Crowns",
};

// A whole field of an optional '-' and decimal digits that fits int32; nothing else parses.
std::optional<std::int32_t> ParseStrictInt(std::string_view text) noexcept {
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Field `index` of a record read as an int; a missing or malformed field reads as 0.
std::int32_t NumberField(const std::array<std::string_view, 4>& fields, std::size_t count, std::size_t index) {
  if (index >= count) return 0;
  return ParseStrictInt(fields[index]).value_or(0);
}

}  // namespace

Inventory::Inventory(PreferenceStore& store) : store_(&store) {
  LoadCards(store.GetString(kCardsKey));
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto name = static_cast<CardName>(v);
    if (!cards.Contains(name)) cards.Set(name, NewCard(name));
  }
  for (const auto& f : kFloatFields) this->*f.field = store.GetFloat(f.key, 0.0f);
  for (const CardName n : kCardGoalOrder) copies[n] = store.GetInt(ToString(n), 0);
  for (const CardName n : kCardGoalOrder) goals[n] = store.GetInt(GoalKey(n), kDefaultGoal);
  for (const auto& f : kIntReadOrder) this->*f.field = store.GetInt(f.key, 0);
}

// Each record is "Name!owned!level!spares", records separated by ';'. Content that no save
// produces is handled so that the load always ends: empty pieces and records naming no card
// kind are skipped, a kind named twice keeps its first record, missing or malformed numbers
// read as 0, and a stored level above the rarity's maximum replays only up to that maximum.
void Inventory::LoadCards(std::string_view records) {
  std::bitset<kCardNameCount> seen;
  while (!records.empty()) {
    const std::size_t semi = records.find(';');
    const std::string_view piece = records.substr(0, semi);
    records = semi == std::string_view::npos ? std::string_view{} : records.substr(semi + 1);
    if (piece.empty()) continue;

    // Only the first four fields are looked at.
    std::array<std::string_view, 4> fields{};
    std::size_t count = 0;
    std::string_view rest = piece;
    while (count < fields.size()) {
      const std::size_t bang = rest.find('!');
      fields[count++] = rest.substr(0, bang);
      if (bang == std::string_view::npos) break;
      rest = rest.substr(bang + 1);
    }

    const std::optional<CardName> kind = ParseCardName(fields[0]);
    if (!kind) continue;
    const auto index = static_cast<std::size_t>(*kind);
    if (seen[index]) continue;
    seen[index] = true;

    std::unique_ptr<Card> card = NewCard(*kind);
    if (count >= 2 && fields[1] == "1") {
      card->has = true;
      const std::int32_t level = std::min(NumberField(fields, count, 2), MaxLevel(card->rarity));
      for (std::int32_t l = 1; l < level; ++l) card->Upgrade();
      card->dups = NumberField(fields, count, 3);
    }
    cards.Set(*kind, std::move(card));
  }
}

namespace {

constexpr std::size_t kNumberChars = 11;  // "-2147483648"

// The longest record: the longest card word, two numbers and the five marks.
constexpr std::size_t kMaxRecordChars = [] {
  std::size_t longest = 0;
  for (const std::string_view word : kCardNameNames) longest = std::max(longest, word.size());
  return longest + 2 * kNumberChars + 5;
}();

// Writes the record "Name!owned!level!spares;" into `out` (room for kMaxRecordChars); returns
// its end.
char* WriteRecord(char* out, std::string_view name, bool has, std::int32_t upgrade, std::int32_t dups) {
  out = std::copy(name.begin(), name.end(), out);
  out = std::copy_n(has ? "!1!" : "!0!", 3, out);
  out = std::to_chars(out, out + kNumberChars, upgrade).ptr;
  *out++ = '!';
  out = std::to_chars(out, out + kNumberChars, dups).ptr;
  *out++ = ';';
  return out;
}

}  // namespace

bool Inventory::FormatRecords(const std::vector<CardRecord>& entries) {
  if (entries.size() != recordsOf_.size()) {
    records_.clear();
    records_.reserve(entries.size() * 36);
    recordEnds_.clear();
    recordEnds_.reserve(entries.size());
    char record[kMaxRecordChars];
    for (const CardRecord& e : entries) {
      records_.append(record, WriteRecord(record, ToString(e.name), e.has, e.upgrade, e.dups));
      recordEnds_.push_back(records_.size());
    }
    recordsOf_ = entries;
    return true;
  }
  // The same number of entries: replace the records of the entries that changed in place.
  bool changed = false;
  char record[kMaxRecordChars];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CardRecord& e = entries[i];
    if (e == recordsOf_[i]) continue;
    changed = true;
    const auto length =
        static_cast<std::size_t>(WriteRecord(record, ToString(e.name), e.has, e.upgrade, e.dups) - record);
    const std::size_t start = i == 0 ? 0 : recordEnds_[i - 1];
    const std::size_t oldEnd = recordEnds_[i];
    records_.replace(start, oldEnd - start, record, length);
    const std::size_t newEnd = start + length;
    if (newEnd != oldEnd) {
      for (std::size_t j = i; j < recordEnds_.size(); ++j) recordEnds_[j] = recordEnds_[j] - oldEnd + newEnd;
    }
    recordsOf_[i] = e;
  }
  return changed;
}

void Inventory::Capture(StoredFields& into) const {
  into.cards.resize(cards.Size());
  // The map's key names the record: the Karnveld entry is written as Karnveld although its
  // card is a Zephrik.
  CardRecord* out = into.cards.data();
  for (const auto& [name, card] : cards) *out++ = {name, card->has, card->upgrade, card->dups};
  into.copies = copies;
  into.goals = goals;
  for (std::size_t i = 0; i < kFloatFields.size(); ++i) into.floats[i] = this->*kFloatFields[i].field;
  for (std::size_t i = 0; i < kIntReadOrder.size(); ++i) into.ints[i] = this->*kIntReadOrder[i].field;
}

void Inventory::StorePending(bool onlyChanged) {
  PreferenceStore& store = *store_;
  const StoredFields& f = pending_;
  const StoredFields& was = stored_;
  const bool all = !(onlyChanged && storeHolds_);
  storeHolds_ = false;  // until every write below is done
  if (FormatRecords(f.cards) || all) store.SetString(kCardsKey, records_);
  // Each group is looked at field by field only when it differs as a whole; floats bit for bit,
  // so that -0 replaces 0.
  const bool intsDiffer = all || f.ints != was.ints;
  const bool floatsDiffer = all || std::memcmp(f.floats.data(), was.floats.data(), sizeof f.floats) != 0;
  const bool copiesDiffer = all || f.copies != was.copies;
  const bool goalsDiffer = all || f.goals != was.goals;
  const auto putInts = [&](const auto& indexes) {
    if (!intsDiffer) return;
    for (const std::size_t i : indexes) {
      if (all || f.ints[i] != was.ints[i]) store.SetInt(kIntReadOrder[i].key, f.ints[i]);
    }
  };
  putInts(kIntWriteFirst);
  if (floatsDiffer) {
    for (std::size_t i = 0; i < kFloatFields.size(); ++i) {
      if (all || std::bit_cast<std::uint32_t>(f.floats[i]) != std::bit_cast<std::uint32_t>(was.floats[i])) {
        store.SetFloat(kFloatFields[i].key, f.floats[i]);
      }
    }
  }
  if (copiesDiffer) {
    for (const CardName n : kCardGoalOrder) {
      if (all || f.copies[n] != was.copies[n]) store.SetInt(ToString(n), f.copies[n]);
    }
  }
  if (goalsDiffer) {
    for (const CardName n : kCardGoalOrder) {
      if (all || f.goals[n] != was.goals[n]) store.SetInt(GoalKey(n), f.goals[n]);
    }
  }
  putInts(kIntWriteLast);
  std::swap(pending_, stored_);
  storeHolds_ = true;
}

void Inventory::Write() {
  Capture(pending_);
  if (defer_) {
    writePending_ = true;
    return;
  }
  StorePending(false);
}

void Inventory::WritePending() {
  ForgetStored();
  WritePendingChanges();
}

void Inventory::WritePendingChanges() {
  if (!writePending_) return;
  writePending_ = false;
  StorePending(true);
}

std::int32_t Inventory::Lv(std::int32_t& mod) const noexcept {
  // Level n starts at 50 * n * (n + 1) experience; even at INT32_MAX the loop ends at level
  // 6553 with a step of 655400, far inside the int32 range.
  std::int32_t level = 0;
  std::int32_t step = 100;
  std::int32_t rest = exp;
  while (rest >= step) {
    rest = SatSub(rest, step);
    step = SatAdd(step, 100);
    level = SatAdd(level, 1);
  }
  mod = rest;
  return level;
}

std::int32_t Inventory::trophies(std::int32_t arena) noexcept {
  return kArenaThresholds[static_cast<std::size_t>(std::clamp(arena, 0, 22))];
}

std::int32_t Inventory::Arena(std::int32_t& trophys) const noexcept {
  for (std::int32_t i = 0; i <= 22; ++i) {
    trophys = trophies(i);
    if (trophy < trophys) return i;
  }
  return 23;
}

std::string Inventory::ArenaName(std::int32_t arena) {
  const std::size_t index = (arena >= 0 && arena <= 22) ? static_cast<std::size_t>(arena) : 23;
  return std::string(kArenaNames[index]);
}

}  // namespace chestsim
