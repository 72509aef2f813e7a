#include "model/chests/chest.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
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

static_assert(static_cast<int>(Rarity::Common) == 0 && static_cast<int>(Rarity::Rare) == 1 &&
              static_cast<int>(Rarity::Epic) == 2 && static_cast<int>(Rarity::Legendary) == 3);

// The picks of one run (an opening, or a single roll) through a generator whose type is known
// here, so that the seeded step inlines. The pools are read once: nothing changes them while
// a chest is being opened.
template <class G>
class Picker {
 public:
  Picker(G& generator, const CardPool& pools) : generator_(generator) {
    // The constructor sets the four pools in Rarity order, so a rarity's value is its position.
    for (std::size_t i = 0; i < pools_.size(); ++i) pools_[i] = pools.EntryAt(i).second;
  }

  // A random rarity (odds 4000:400:20:1 in 4421), then a card of it; a rarity without cards
  // is rolled again.
  CardName Any() {
    for (;;) {
      const std::int32_t x = generator_.Draw(0, 4421);
      const std::size_t r = x < 4000 ? 0 : x < 4400 ? 1 : x < 4420 ? 2 : 3;
      if (!pools_[r].empty()) return From(pools_[r]);
    }
  }

  // A card of rarity r, or a random one when r has none.
  CardName Of(Rarity r) {
    const auto i = static_cast<std::size_t>(r);
    if (i >= pools_.size()) throw MissingKey("no pool of this rarity");
    return pools_[i].empty() ? Any() : From(pools_[i]);
  }

 private:
  // A draw below the pool's size is always a valid index (pools stay far below 2^31 cards).
  CardName From(std::span<const CardName> pool) {
    return pool[static_cast<std::size_t>(generator_.Draw(0, static_cast<std::int32_t>(pool.size())))];
  }

  G& generator_;
  std::array<std::span<const CardName>, 4> pools_;
};

}  // namespace

template <class Run>
decltype(auto) Chest::WithPicker(Run&& run) {
  if (seeded_ != nullptr) {
    Picker<SeededRandom> picker(*seeded_, cardPool);
    return run(picker);
  }
  ViaInterface via{*ran};
  Picker<ViaInterface> picker(via, cardPool);
  return run(picker);
}

CardName Chest::CardRoll() {
  return WithPicker([](auto& picker) { return picker.Any(); });
}

CardName Chest::Roll(Rarity r) {
  return WithPicker([r](auto& picker) { return picker.Of(r); });
}

void Chest::AddCard(Loot& cards, CardName c) {
  if (std::int32_t* copies = cards.Find(c)) {
    *copies = SatAdd(*copies, 1);
  } else {
    cards.Set(c, 1);
  }
}

void Chest::AddPicks(Loot& cards, Rarity r, std::int32_t count) {
  WithPicker([&](auto& picker) {
    for (std::int32_t i = 0; i < count; ++i) AddCard(cards, picker.Of(r));
  });
}

void Chest::AddEpicAndRarePicks(Loot& cards, CountRow row) {
  const std::int32_t epics = DrawIn(row.epic);
  const std::int32_t rares = DrawIn(row.rare);
  AddPicks(cards, Rarity::Epic, epics);
  AddPicks(cards, Rarity::Rare, rares);
}

void Chest::FillTo(Loot& cards, std::int32_t total) {
  const std::int64_t picks = std::int64_t{total} - static_cast<std::int64_t>(cards.Size());
  WithPicker([&](auto& picker) {
    for (std::int64_t i = 0; i < picks; ++i) AddCard(cards, picker.Any());
  });
}

}  // namespace chestsim
