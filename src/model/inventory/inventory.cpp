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
#include "model/preference_store.h"
#include "model/saturating.h"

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

std::unique_ptr<Card> Inventory::NewCard(CardName name) {
  // Class names are qualified: inside Inventory each card word also names a counter field.
  switch (name) {
    case CardName::Tulvane:
      return std::make_unique<chestsim::Tulvane>();
    case CardName::Orrisk:
      return std::make_unique<chestsim::Orrisk>();
    case CardName::Vemdral:
      return std::make_unique<chestsim::Vemdral>();
    case CardName::Quillox:
      return std::make_unique<chestsim::Quillox>();
    case CardName::Zarnith:
      return std::make_unique<chestsim::Zarnith>();
    case CardName::Hostrel:
      return std::make_unique<chestsim::Hostrel>();
    case CardName::Yvrenne:
      return std::make_unique<chestsim::Yvrenne>();
    case CardName::Drumask:
      return std::make_unique<chestsim::Drumask>();
    case CardName::Felnox:
      return std::make_unique<chestsim::Felnox>();
    case CardName::Gorvash:
      return std::make_unique<chestsim::Gorvash>();
    case CardName::Ilmarek:
      return std::make_unique<chestsim::Ilmarek>();
    case CardName::Jaskorn:
      return std::make_unique<chestsim::Jaskorn>();
    case CardName::Kelvarn:
      return std::make_unique<chestsim::Kelvarn>();
    case CardName::Lomrick:
      return std::make_unique<chestsim::Lomrick>();
    case CardName::Nethrin:
      return std::make_unique<chestsim::Nethrin>();
    case CardName::Olcarth:
      return std::make_unique<chestsim::Olcarth>();
    case CardName::Prazzle:
      return std::make_unique<chestsim::Prazzle>();
    case CardName::Quenmor:
      return std::make_unique<chestsim::Quenmor>();
    case CardName::Rusvald:
      return std::make_unique<chestsim::Rusvald>();
    case CardName::Sipplet:
      return std::make_unique<chestsim::Sipplet>();
    case CardName::Travolk:
      return std::make_unique<chestsim::Travolk>();
    case CardName::Ulbrisk:
      return std::make_unique<chestsim::Ulbrisk>();
    case CardName::Vantrel:
      return std::make_unique<chestsim::Vantrel>();
    case CardName::Wextor:
      return std::make_unique<chestsim::Wextor>();
    case CardName::Xandrel:
      return std::make_unique<chestsim::Xandrel>();
    case CardName::Yorrun:
      return std::make_unique<chestsim::Yorrun>();
    case CardName::Zellimar:
      return std::make_unique<chestsim::Zellimar>();
    case CardName::Abrentz:
      return std::make_unique<chestsim::Abrentz>();
    case CardName::Bolvrin:
      return std::make_unique<chestsim::Bolvrin>();
    case CardName::Carvonne:
      return std::make_unique<chestsim::Carvonne>();
    case CardName::Dathmire:
      return std::make_unique<chestsim::Dathmire>();
    case CardName::Esklar:
      return std::make_unique<chestsim::Esklar>();
    case CardName::Frundel:
      return std::make_unique<chestsim::Frundel>();
    case CardName::Gwillow:
      return std::make_unique<chestsim::Gwillow>();
    case CardName::Hembrak:
      return std::make_unique<chestsim::Hembrak>();
    case CardName::Ivrosk:
      return std::make_unique<chestsim::Ivrosk>();
    case CardName::Jorvane:
      return std::make_unique<chestsim::Jorvane>();
    case CardName::Kestrim:
      return std::make_unique<chestsim::Kestrim>();
    case CardName::Lurvash:
      return std::make_unique<chestsim::Lurvash>();
    case CardName::Morquel:
      return std::make_unique<chestsim::Morquel>();
    case CardName::Nivelth:
      return std::make_unique<chestsim::Nivelth>();
    case CardName::Oskarn:
      return std::make_unique<chestsim::Oskarn>();
    case CardName::Pyrvel:
      return std::make_unique<chestsim::Pyrvel>();
    case CardName::Qorribel:
      return std::make_unique<chestsim::Qorribel>();
    case CardName::Runnagh:
      return std::make_unique<chestsim::Runnagh>();
    case CardName::Sarpenth:
      return std::make_unique<chestsim::Sarpenth>();
    case CardName::Tindrasc:
      return std::make_unique<chestsim::Tindrasc>();
    case CardName::Umbrick:
      return std::make_unique<chestsim::Umbrick>();
    case CardName::Vorlisk:
      return std::make_unique<chestsim::Vorlisk>();
    case CardName::Wembrin:
      return std::make_unique<chestsim::Wembrin>();
    case CardName::Xyloth:
      return std::make_unique<chestsim::Xyloth>();
    case CardName::Yastrel:
      return std::make_unique<chestsim::Yastrel>();
    case CardName::Zunmark:
      return std::make_unique<chestsim::Zunmark>();
    case CardName::Alvorrin:
      return std::make_unique<chestsim::Alvorrin>();
    case CardName::Brethmund:
      return std::make_unique<chestsim::Brethmund>();
    case CardName::Cindrel:
      return std::make_unique<chestsim::Cindrel>();
    case CardName::Dovrask:
      return std::make_unique<chestsim::Dovrask>();
    case CardName::Embrith:
      return std::make_unique<chestsim::Embrith>();
    case CardName::Fennoch:
      return std::make_unique<chestsim::Fennoch>();
    case CardName::Glimvar:
      return std::make_unique<chestsim::Glimvar>();
    case CardName::Hoskeld:
      return std::make_unique<chestsim::Hoskeld>();
    case CardName::Ithrane:
      return std::make_unique<chestsim::Ithrane>();
    case CardName::Jubrel:
      return std::make_unique<chestsim::Jubrel>();
    case CardName::Lenthorn:
      return std::make_unique<chestsim::Lenthorn>();
    case CardName::Murrask:
      return std::make_unique<chestsim::Murrask>();
    case CardName::Nolvane:
      return std::make_unique<chestsim::Nolvane>();
    case CardName::Orvenne:
      return std::make_unique<chestsim::Orvenne>();
    case CardName::Plimsk:
      return std::make_unique<chestsim::Plimsk>();
    case CardName::Quorvel:
      return std::make_unique<chestsim::Quorvel>();
    case CardName::Rethmar:
      return std::make_unique<chestsim::Rethmar>();
    case CardName::Stullik:
      return std::make_unique<chestsim::Stullik>();
    case CardName::Trevask:
      return std::make_unique<chestsim::Trevask>();
    case CardName::Ursvale:
      return std::make_unique<chestsim::Ursvale>();
    case CardName::Veddrik:
      return std::make_unique<chestsim::Veddrik>();
    case CardName::Wolmir:
      return std::make_unique<chestsim::Wolmir>();
    case CardName::Xerrow:
      return std::make_unique<chestsim::Xerrow>();
    case CardName::Ylbrand:
      return std::make_unique<chestsim::Ylbrand>();
    case CardName::Zephrik:
      return std::make_unique<chestsim::Zephrik>();
    case CardName::Ambrosk:
      return std::make_unique<chestsim::Ambrosk>();
    case CardName::Belvarn:
      return std::make_unique<chestsim::Belvarn>();
    case CardName::Chessik:
      return std::make_unique<chestsim::Chessik>();
    case CardName::Drovell:
      return std::make_unique<chestsim::Drovell>();
    case CardName::Falquin:
      return std::make_unique<chestsim::Falquin>();
    case CardName::Grevoss:
      return std::make_unique<chestsim::Grevoss>();
    case CardName::Hulbrin:
      return std::make_unique<chestsim::Hulbrin>();
    case CardName::Iskarn:
      return std::make_unique<chestsim::Iskarn>();
    case CardName::Jelvorn:
      return std::make_unique<chestsim::Jelvorn>();
    case CardName::Kobrisk:
      return std::make_unique<chestsim::Kobrisk>();
    case CardName::Lantrev:
      return std::make_unique<chestsim::Lantrev>();
    case CardName::Mordrun:
      return std::make_unique<chestsim::Mordrun>();
    case CardName::Nuvrath:
      return std::make_unique<chestsim::Nuvrath>();
    case CardName::Orlisk:
      return std::make_unique<chestsim::Orlisk>();
    case CardName::Pemvarn:
      return std::make_unique<chestsim::Pemvarn>();
    case CardName::Qualtheb:
      return std::make_unique<chestsim::Qualtheb>();
    case CardName::Rindvar:
      return std::make_unique<chestsim::Rindvar>();
    case CardName::Savrenth:
      return std::make_unique<chestsim::Savrenth>();
    case CardName::Tolmiric:
      return std::make_unique<chestsim::Tolmiric>();
    case CardName::Urvedd:
      return std::make_unique<chestsim::Urvedd>();
    case CardName::Vaskolm:
      return std::make_unique<chestsim::Vaskolm>();
    case CardName::Wendrath:
      return std::make_unique<chestsim::Wendrath>();
    case CardName::Yskeld:
      return std::make_unique<chestsim::Yskeld>();
    case CardName::Zorbane:
      return std::make_unique<chestsim::Zorbane>();
    case CardName::Amvelk:
      return std::make_unique<chestsim::Amvelk>();
    case CardName::Karnveld:
      break;
  }
  // Karnveld has no card kind of its own, and values outside the enumeration name none.
  return std::make_unique<chestsim::Zephrik>();
}

}  // namespace chestsim
