#include "model/inventory/inventory.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <iterator>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "model/cards/card_kinds.h"
#include "model/saturating.h"
#include "platform/preference_store.h"

namespace chestsim {

namespace {

constexpr std::string_view kCardsKey = "cards";

// The stored pair of one card kind, in the card order of the two per-kind families.
struct CardPair {
  std::string_view counterKey;
  std::string_view goalKey;
  std::int32_t Inventory::*counter;
  std::int32_t Inventory::*goal;
};

// The 103 stored pairs in card order (the Karnveld pair, 92nd in the families, has no keys).
constexpr std::array<CardPair, 103> kCardPairs{{
    {"Vaskolm", "VaskolmGoal", &Inventory::Vaskolm, &Inventory::VaskolmGoal},
    {"Savrenth", "SavrenthGoal", &Inventory::Savrenth, &Inventory::SavrenthGoal},
    {"Rindvar", "RindvarGoal", &Inventory::Rindvar, &Inventory::RindvarGoal},
    {"Urvedd", "UrveddGoal", &Inventory::Urvedd, &Inventory::UrveddGoal},
    {"Tolmiric", "TolmiricGoal", &Inventory::Tolmiric, &Inventory::TolmiricGoal},
    {"Drovell", "DrovellGoal", &Inventory::Drovell, &Inventory::DrovellGoal},
    {"Falquin", "FalquinGoal", &Inventory::Falquin, &Inventory::FalquinGoal},
    {"Grevoss", "GrevossGoal", &Inventory::Grevoss, &Inventory::GrevossGoal},
    {"Hulbrin", "HulbrinGoal", &Inventory::Hulbrin, &Inventory::HulbrinGoal},
    {"Iskarn", "IskarnGoal", &Inventory::Iskarn, &Inventory::IskarnGoal},
    {"Jelvorn", "JelvornGoal", &Inventory::Jelvorn, &Inventory::JelvornGoal},
    {"Kobrisk", "KobriskGoal", &Inventory::Kobrisk, &Inventory::KobriskGoal},
    {"Lantrev", "LantrevGoal", &Inventory::Lantrev, &Inventory::LantrevGoal},
    {"Mordrun", "MordrunGoal", &Inventory::Mordrun, &Inventory::MordrunGoal},
    {"Nuvrath", "NuvrathGoal", &Inventory::Nuvrath, &Inventory::NuvrathGoal},
    {"Orlisk", "OrliskGoal", &Inventory::Orlisk, &Inventory::OrliskGoal},
    {"Pemvarn", "PemvarnGoal", &Inventory::Pemvarn, &Inventory::PemvarnGoal},
    {"Tulvane", "TulvaneGoal", &Inventory::Tulvane, &Inventory::TulvaneGoal},
    {"Pyrvel", "PyrvelGoal", &Inventory::Pyrvel, &Inventory::PyrvelGoal},
    {"Murrask", "MurraskGoal", &Inventory::Murrask, &Inventory::MurraskGoal},
    {"Wembrin", "WembrinGoal", &Inventory::Wembrin, &Inventory::WembrinGoal},
    {"Frundel", "FrundelGoal", &Inventory::Frundel, &Inventory::FrundelGoal},
    {"Glimvar", "GlimvarGoal", &Inventory::Glimvar, &Inventory::GlimvarGoal},
    {"Rusvald", "RusvaldGoal", &Inventory::Rusvald, &Inventory::RusvaldGoal},
    {"Vorlisk", "VorliskGoal", &Inventory::Vorlisk, &Inventory::VorliskGoal},
    {"Nivelth", "NivelthGoal", &Inventory::Nivelth, &Inventory::NivelthGoal},
    {"Carvonne", "CarvonneGoal", &Inventory::Carvonne, &Inventory::CarvonneGoal},
    {"Ulbrisk", "UlbriskGoal", &Inventory::Ulbrisk, &Inventory::UlbriskGoal},
    {"Bolvrin", "BolvrinGoal", &Inventory::Bolvrin, &Inventory::BolvrinGoal},
    {"Dathmire", "DathmireGoal", &Inventory::Dathmire, &Inventory::DathmireGoal},
    {"Xyloth", "XylothGoal", &Inventory::Xyloth, &Inventory::XylothGoal},
    {"Zunmark", "ZunmarkGoal", &Inventory::Zunmark, &Inventory::ZunmarkGoal},
    {"Umbrick", "UmbrickGoal", &Inventory::Umbrick, &Inventory::UmbrickGoal},
    {"Xerrow", "XerrowGoal", &Inventory::Xerrow, &Inventory::XerrowGoal},
    {"Lenthorn", "LenthornGoal", &Inventory::Lenthorn, &Inventory::LenthornGoal},
    {"Hoskeld", "HoskeldGoal", &Inventory::Hoskeld, &Inventory::HoskeldGoal},
    {"Lurvash", "LurvashGoal", &Inventory::Lurvash, &Inventory::LurvashGoal},
    {"Qorribel", "QorribelGoal", &Inventory::Qorribel, &Inventory::QorribelGoal},
    {"Veddrik", "VeddrikGoal", &Inventory::Veddrik, &Inventory::VeddrikGoal},
    {"Zephrik", "ZephrikGoal", &Inventory::Zephrik, &Inventory::ZephrikGoal},
    {"Zellimar", "ZellimarGoal", &Inventory::Zellimar, &Inventory::ZellimarGoal},
    {"Ilmarek", "IlmarekGoal", &Inventory::Ilmarek, &Inventory::IlmarekGoal},
    {"Wolmir", "WolmirGoal", &Inventory::Wolmir, &Inventory::WolmirGoal},
    {"Gwillow", "GwillowGoal", &Inventory::Gwillow, &Inventory::GwillowGoal},
    {"Fennoch", "FennochGoal", &Inventory::Fennoch, &Inventory::FennochGoal},
    {"Ylbrand", "YlbrandGoal", &Inventory::Ylbrand, &Inventory::YlbrandGoal},
    {"Jubrel", "JubrelGoal", &Inventory::Jubrel, &Inventory::JubrelGoal},
    {"Quorvel", "QuorvelGoal", &Inventory::Quorvel, &Inventory::QuorvelGoal},
    {"Ursvale", "UrsvaleGoal", &Inventory::Ursvale, &Inventory::UrsvaleGoal},
    {"Esklar", "EsklarGoal", &Inventory::Esklar, &Inventory::EsklarGoal},
    {"Yorrun", "YorrunGoal", &Inventory::Yorrun, &Inventory::YorrunGoal},
    {"Rethmar", "RethmarGoal", &Inventory::Rethmar, &Inventory::RethmarGoal},
    {"Orvenne", "OrvenneGoal", &Inventory::Orvenne, &Inventory::OrvenneGoal},
    {"Zarnith", "ZarnithGoal", &Inventory::Zarnith, &Inventory::ZarnithGoal},
    {"Prazzle", "PrazzleGoal", &Inventory::Prazzle, &Inventory::PrazzleGoal},
    {"Gorvash", "GorvashGoal", &Inventory::Gorvash, &Inventory::GorvashGoal},
    {"Sarpenth", "SarpenthGoal", &Inventory::Sarpenth, &Inventory::SarpenthGoal},
    {"Brethmund", "BrethmundGoal", &Inventory::Brethmund, &Inventory::BrethmundGoal},
    {"Trevask", "TrevaskGoal", &Inventory::Trevask, &Inventory::TrevaskGoal},
    {"Travolk", "TravolkGoal", &Inventory::Travolk, &Inventory::TravolkGoal},
    {"Alvorrin", "AlvorrinGoal", &Inventory::Alvorrin, &Inventory::AlvorrinGoal},
    {"Ithrane", "IthraneGoal", &Inventory::Ithrane, &Inventory::IthraneGoal},
    {"Drumask", "DrumaskGoal", &Inventory::Drumask, &Inventory::DrumaskGoal},
    {"Dovrask", "DovraskGoal", &Inventory::Dovrask, &Inventory::DovraskGoal},
    {"Stullik", "StullikGoal", &Inventory::Stullik, &Inventory::StullikGoal},
    {"Morquel", "MorquelGoal", &Inventory::Morquel, &Inventory::MorquelGoal},
    {"Plimsk", "PlimskGoal", &Inventory::Plimsk, &Inventory::PlimskGoal},
    {"Nolvane", "NolvaneGoal", &Inventory::Nolvane, &Inventory::NolvaneGoal},
    {"Sipplet", "SippletGoal", &Inventory::Sipplet, &Inventory::SippletGoal},
    {"Cindrel", "CindrelGoal", &Inventory::Cindrel, &Inventory::CindrelGoal},
    {"Quenmor", "QuenmorGoal", &Inventory::Quenmor, &Inventory::QuenmorGoal},
    {"Vemdral", "VemdralGoal", &Inventory::Vemdral, &Inventory::VemdralGoal},
    {"Abrentz", "AbrentzGoal", &Inventory::Abrentz, &Inventory::AbrentzGoal},
    {"Xandrel", "XandrelGoal", &Inventory::Xandrel, &Inventory::XandrelGoal},
    {"Ivrosk", "IvroskGoal", &Inventory::Ivrosk, &Inventory::IvroskGoal},
    {"Oskarn", "OskarnGoal", &Inventory::Oskarn, &Inventory::OskarnGoal},
    {"Hembrak", "HembrakGoal", &Inventory::Hembrak, &Inventory::HembrakGoal},
    {"Vantrel", "VantrelGoal", &Inventory::Vantrel, &Inventory::VantrelGoal},
    {"Hostrel", "HostrelGoal", &Inventory::Hostrel, &Inventory::HostrelGoal},
    {"Yvrenne", "YvrenneGoal", &Inventory::Yvrenne, &Inventory::YvrenneGoal},
    {"Yastrel", "YastrelGoal", &Inventory::Yastrel, &Inventory::YastrelGoal},
    {"Jaskorn", "JaskornGoal", &Inventory::Jaskorn, &Inventory::JaskornGoal},
    {"Tindrasc", "TindrascGoal", &Inventory::Tindrasc, &Inventory::TindrascGoal},
    {"Embrith", "EmbrithGoal", &Inventory::Embrith, &Inventory::EmbrithGoal},
    {"Jorvane", "JorvaneGoal", &Inventory::Jorvane, &Inventory::JorvaneGoal},
    {"Olcarth", "OlcarthGoal", &Inventory::Olcarth, &Inventory::OlcarthGoal},
    {"Quillox", "QuilloxGoal", &Inventory::Quillox, &Inventory::QuilloxGoal},
    {"Runnagh", "RunnaghGoal", &Inventory::Runnagh, &Inventory::RunnaghGoal},
    {"Kestrim", "KestrimGoal", &Inventory::Kestrim, &Inventory::KestrimGoal},
    {"Wextor", "WextorGoal", &Inventory::Wextor, &Inventory::WextorGoal},
    {"Felnox", "FelnoxGoal", &Inventory::Felnox, &Inventory::FelnoxGoal},
    {"Orrisk", "OrriskGoal", &Inventory::Orrisk, &Inventory::OrriskGoal},
    {"Kelvarn", "KelvarnGoal", &Inventory::Kelvarn, &Inventory::KelvarnGoal},
    {"Lomrick", "LomrickGoal", &Inventory::Lomrick, &Inventory::LomrickGoal},
    {"Nethrin", "NethrinGoal", &Inventory::Nethrin, &Inventory::NethrinGoal},
    {"Belvarn", "BelvarnGoal", &Inventory::Belvarn, &Inventory::BelvarnGoal},
    {"Chessik", "ChessikGoal", &Inventory::Chessik, &Inventory::ChessikGoal},
    {"Ambrosk", "AmbroskGoal", &Inventory::Ambrosk, &Inventory::AmbroskGoal},
    {"Qualtheb", "QualthebGoal", &Inventory::Qualtheb, &Inventory::QualthebGoal},
    {"Wendrath", "WendrathGoal", &Inventory::Wendrath, &Inventory::WendrathGoal},
    {"Yskeld", "YskeldGoal", &Inventory::Yskeld, &Inventory::YskeldGoal},
    {"Zorbane", "ZorbaneGoal", &Inventory::Zorbane, &Inventory::ZorbaneGoal},
    {"Amvelk", "AmvelkGoal", &Inventory::Amvelk, &Inventory::AmvelkGoal},
}};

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

// Written first, right after "cards".
constexpr std::array<IntField, 2> kIntWriteFirst{{
    {"exp", &Inventory::exp},
    {"ReviewClickedOnce", &Inventory::ReviewClickedOnce},
}};

// Written last, after the goal targets.
constexpr std::array<IntField, 11> kIntWriteLast{{
    {"elixirExtra", &Inventory::elixirExtra},
    {"gemExtra", &Inventory::gemExtra},
    {"expExtra", &Inventory::expExtra},
    {"goldExtra", &Inventory::goldExtra},
    {"trophyExtra", &Inventory::trophyExtra},
    {"gold", &Inventory::gold},
    {"expMultiply", &Inventory::expMultiply},
    {"goldMultiply", &Inventory::goldMultiply},
    {"gem", &Inventory::gem},
    {"trophy", &Inventory::trophy},
    {"elixir", &Inventory::elixir},
}};

constexpr std::int32_t kDefaultGoal = 5;

// Thresholds of the next arena for arenas 0 to 22.
constexpr std::array<std::int32_t, 23> kArenaThresholds{
    1,    300,  600,  1000, 1300,  1600,  2000,  2300,  2600,  3000,  3300,  3600,
    4000, 4500, 5500, 7000, 12000, 15000, 18000, 22500, 25500, 30000, 40000,
};

// Arenas 0 to 22, then the top arena (index 23 and every index out of range).
constexpr std::array<std::string_view, 24> kArenaNames{
    "Mudlark Yard",     "Thistle Ring",   "Saltmarsh Pit",   "Lanternfold",       "Copperbrook",
    "Ashen Terrace",    "Gullwind Cliffs", "Reedmoor Fen",   "Cobalt Hollow",     "Emberwick",
    "Frostmere Ledge",  "Quarry of Echoes", "Duskvale",      "Ironroot Basin",    "Gloamspire",
    "Tidecrown Shoal",  "Stormhearth",    "Veilwood",        "Sunken Orrery",     "Glasswing Dunes",
    "Obsidian Reach",   "Starfall Caldera", "Thronesmoke",   "Zenith of Crowns",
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
  for (const auto& p : kCardPairs) this->*p.counter = store.GetInt(p.counterKey, 0);
  for (const auto& p : kCardPairs) this->*p.goal = store.GetInt(p.goalKey, kDefaultGoal);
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

std::string Inventory::CardRecords() const {
  std::string out;
  out.reserve(cards.Size() * 20);
  for (const auto& [name, card] : cards) {
    // The map's key names the record: the Karnveld entry is written as Karnveld although its
    // card is a Zephrik.
    fmt::format_to(std::back_inserter(out), "{}!{}!{}!{};", ToString(name), card->has ? 1 : 0, card->upgrade,
                   card->dups);
  }
  return out;
}

void Inventory::Write() {
  PreferenceStore& store = *store_;
  store.SetString(kCardsKey, CardRecords());
  for (const auto& f : kIntWriteFirst) store.SetInt(f.key, this->*f.field);
  for (const auto& f : kFloatFields) store.SetFloat(f.key, this->*f.field);
  for (const auto& p : kCardPairs) store.SetInt(p.counterKey, this->*p.counter);
  for (const auto& p : kCardPairs) store.SetInt(p.goalKey, this->*p.goal);
  for (const auto& f : kIntWriteLast) store.SetInt(f.key, this->*f.field);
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
