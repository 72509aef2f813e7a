#include "model/chests/chest.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "model/saturating.h"

namespace chestsim {
namespace {

using enum CardName;

// The card kinds that each arena brings, per rarity, in draw-pool order.
struct ArenaGroup {
  std::vector<CardName> common;
  std::vector<CardName> rare;
  std::vector<CardName> epic;
  std::vector<CardName> legendary;
};

const std::vector<ArenaGroup>& ArenaGroups() {
  static const std::vector<ArenaGroup> groups{
      {{Pyrvel, Murrask, Qorribel, Frundel},
       {Glimvar, Rusvald, Vorlisk, Nivelth},
       {Pemvarn, Carvonne, Ulbrisk, Bolvrin},
       {}},
      {{Xyloth, Zunmark}, {Yorrun, Xerrow}, {Lenthorn, Belvarn}, {}},
      {{Wembrin, Lurvash}, {Veddrik, Umbrick}, {Dathmire, Ilmarek}, {}},
      {{Wolmir, Gwillow}, {Ylbrand, Morquel}, {Tulvane, Sipplet}, {}},
      {{Esklar, Brethmund}, {Rethmar, Ivrosk}, {Hoskeld, Zarnith}, {Gorvash, Quenmor}},
      {{Jaskorn, Sarpenth}, {Trevask, Travolk}, {Nolvane, Ithrane}, {Iskarn, Quillox}},
      {{Stullik, Nethrin}, {Fennoch, Kelvarn}, {Quorvel, Zellimar}, {Cindrel, Prazzle}},
      {{Nuvrath, Xandrel}, {Oskarn}, {Vantrel, Hembrak}, {Orrisk, Hostrel}},
      {{Orlisk, Yastrel}, {Plimsk, Tindrasc}, {Orvenne, Jorvane}, {Olcarth, Drumask}},
      {{Lantrev, Runnagh}, {Kestrim, Drovell}, {Kobrisk}, {Felnox}},
      {{Abrentz, Savrenth}, {Rindvar, Zephrik, Mordrun}, {Jubrel, Lomrick}, {Grevoss, Hulbrin}},
      // Chessik is a Rare card but is drawn with the Common odds.
      {{Yskeld, Ursvale, Chessik}, {}, {Amvelk, Embrith, Falquin}, {Yvrenne, Vemdral}},
      {{Urvedd, Tolmiric}, {Vaskolm, Jelvorn, Qualtheb}, {Alvorrin, Wextor}, {Ambrosk, Dovrask}},
      {{}, {}, {Wendrath}, {Zorbane}},
  };
  return groups;
}

void AppendAll(std::vector<CardName>& pool, const std::vector<CardName>& cards,
               std::initializer_list<CardName> without) {
  for (const CardName c : cards) {
    if (std::find(without.begin(), without.end(), c) == without.end()) pool.push_back(c);
  }
}

}  // namespace

Chest::Chest(std::unique_ptr<RandomGenerator> generator) : ran(std::move(generator)) {
  if (!ran) throw std::invalid_argument("chest needs a random generator");
  seeded_ = dynamic_cast<SeededRandom*>(ran.get());
  for (const Rarity r : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) cardPool.Set(r, {});
  for (const ArenaGroup& g : ArenaGroups()) {
    AppendAll(cardPool.At(Rarity::Common), g.common, {});
    AppendAll(cardPool.At(Rarity::Rare), g.rare, {});
    AppendAll(cardPool.At(Rarity::Epic), g.epic, {});
    AppendAll(cardPool.At(Rarity::Legendary), g.legendary, {});
  }
}

Loot Chest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  rolledGold = GoldRoll();
  rolledGem = GemRoll();
  return Loot{};
}

std::int32_t Chest::GoldRoll() { return 0; }

std::int32_t Chest::GemRoll() { return 0; }

void Chest::UpArena() {
  const std::int32_t old = arena;
  arena = SatAdd(arena, 1);
  auto append = [this](const ArenaGroup& g, std::initializer_list<CardName> without) {
    AppendAll(cardPool.At(Rarity::Common), g.common, without);
    AppendAll(cardPool.At(Rarity::Rare), g.rare, without);
    AppendAll(cardPool.At(Rarity::Epic), g.epic, without);
    AppendAll(cardPool.At(Rarity::Legendary), g.legendary, without);
  };
  const auto& groups = ArenaGroups();
  if (old >= 0 && old <= 8) {
    append(groups[static_cast<std::size_t>(old + 1)], {});
  } else if (old == 9) {
    append(groups[10], {Savrenth, Rindvar});
  } else if (old == 10) {
    append(groups[11], {});
  } else if (old == 11) {
    append(groups[12], {Urvedd, Tolmiric, Vaskolm});
  } else if (old >= 12) {
    // Past the twelfth step only these two grow; group 13's Zorbane stays once.
    cardPool.At(Rarity::Epic).push_back(Wendrath);
    cardPool.At(Rarity::Legendary).push_back(Dovrask);
  }
}

namespace {

// Any generator, through its interface.
struct ViaInterface {
  RandomGenerator& generator;
  std::int32_t Draw(std::int32_t lo, std::int32_t hi) { return generator.Next(lo, hi); }
};

}  // namespace

template <class G>
CardName Chest::CardRollWith(G& g) {
  const std::int32_t x = g.Draw(0, 4421);
  const Rarity r = x < 4000 ? Rarity::Common : x < 4400 ? Rarity::Rare : x < 4420 ? Rarity::Epic : Rarity::Legendary;
  return RollWith(g, r);
}

template <class G>
CardName Chest::RollWith(G& g, Rarity r) {
  // The constructor sets the four pools in Rarity order, so a rarity's value is its position.
  const std::vector<CardName>& pool = cardPool.EntryAt(static_cast<std::size_t>(r)).second;
  if (pool.empty()) return CardRollWith(g);
  // A draw below the pool's size is always a valid index (pools stay far below 2^31 cards).
  const std::int32_t i = g.Draw(0, static_cast<std::int32_t>(pool.size()));
  return pool[static_cast<std::size_t>(i)];
}

CardName Chest::CardRoll() {
  if (seeded_ != nullptr) return CardRollWith(*seeded_);
  ViaInterface via{*ran};
  return CardRollWith(via);
}

static_assert(static_cast<int>(Rarity::Common) == 0 && static_cast<int>(Rarity::Rare) == 1 &&
              static_cast<int>(Rarity::Epic) == 2 && static_cast<int>(Rarity::Legendary) == 3);

CardName Chest::Roll(Rarity r) {
  if (seeded_ != nullptr) return RollWith(*seeded_, r);
  ViaInterface via{*ran};
  return RollWith(via, r);
}

void Chest::AddCard(Loot& cards, CardName c) {
  if (std::int32_t* copies = cards.Find(c)) {
    *copies = SatAdd(*copies, 1);
  } else {
    cards.Set(c, 1);
  }
}

void Chest::AddPicks(Loot& cards, Rarity r, std::int32_t count) {
  if (seeded_ != nullptr) {
    for (std::int32_t i = 0; i < count; ++i) AddCard(cards, RollWith(*seeded_, r));
    return;
  }
  ViaInterface via{*ran};
  for (std::int32_t i = 0; i < count; ++i) AddCard(cards, RollWith(via, r));
}

void Chest::AddEpicAndRarePicks(Loot& cards, CountRow row) {
  const std::int32_t epics = DrawIn(row.epic);
  const std::int32_t rares = DrawIn(row.rare);
  AddPicks(cards, Rarity::Epic, epics);
  AddPicks(cards, Rarity::Rare, rares);
}

void Chest::FillTo(Loot& cards, std::int32_t total) {
  const std::int64_t picks = std::int64_t{total} - static_cast<std::int64_t>(cards.Size());
  if (seeded_ != nullptr) {
    for (std::int64_t i = 0; i < picks; ++i) AddCard(cards, CardRollWith(*seeded_));
    return;
  }
  ViaInterface via{*ran};
  for (std::int64_t i = 0; i < picks; ++i) AddCard(cards, CardRollWith(via));
}

}  // namespace chestsim
