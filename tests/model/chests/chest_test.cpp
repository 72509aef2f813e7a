/*
 * Checks how a chest builds its card pool, draws from it and opens. Most tests hand the chest a
 * generator with scripted draws that also records the bounds it was asked for, so both the card
 * picked and the sequence of requests can be compared. The pool grows with the arena, so a test
 * that needs a later arena climbs there one step at a time. Other tests cover the counting of
 * loot, and seeded generators serve to compare two chests and to measure how often each rarity
 * comes up.
 */
#include "model/chests/chest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "model/cards/card_name.h"
#include "model/chests/chest_fixtures.h"
#include "model/chests/wistrad_chest.h"
#include "model/random_generator.h"
#include "support/scripted_random.h"

namespace chestsim {
namespace {

using testing::kPoolSizes;
using testing::ProbeChest;
using enum CardName;

// The order matters twice: it is the expected order of the pool's entries, and the frequency test
// uses it in parallel with counts indexed by the numeric value of the rarity.
constexpr std::array<Rarity, 4> kRarities{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

std::int32_t Occurrences(const std::vector<CardName>& pool, CardName c) {
  return static_cast<std::int32_t>(std::count(pool.begin(), pool.end(), c));
}

TEST(ChestTest, RejectsMissingGenerator) { EXPECT_THROW(ProbeChest{nullptr}, std::invalid_argument); }

TEST(ChestTest, NewChestHoldsEveryKindButKarnveldExactlyOnce) {
  ProbeChest chest(std::make_unique<ScriptedRandom>());
  EXPECT_EQ(chest.arena, 0);
  ASSERT_EQ(chest.cardPool.Size(), 4U);
  for (std::size_t i = 0; i < kRarities.size(); ++i) EXPECT_EQ(chest.cardPool.EntryAt(i).first, kRarities[i]);

  // Looking up a kind that was never counted inserts it with 0, so a kind absent from the pool
  // shows up as 0 in the loop over all values below.
  std::map<CardName, std::int32_t> seen;
  for (const Rarity r : kRarities) {
    for (const CardName c : chest.cardPool.At(r)) ++seen[c];
  }
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto c = static_cast<CardName>(v);
    EXPECT_EQ(seen[c], c == Karnveld ? 0 : 1) << ToString(c);
  }
  // Chessik is drawn with the Common odds.
  EXPECT_EQ(Occurrences(chest.cardPool.At(Rarity::Common), Chessik), 1);
  // Lists read their column from arena group 0 down.
  EXPECT_EQ(chest.cardPool.At(Rarity::Common).front(), Pyrvel);
  EXPECT_EQ(chest.cardPool.At(Rarity::Epic).back(), Wendrath);
  EXPECT_EQ(chest.cardPool.At(Rarity::Legendary).front(), Gorvash);
  EXPECT_EQ(chest.cardPool.At(Rarity::Legendary).back(), Zorbane);
}

TEST(ChestTest, FirstArenaStepAppendsGroupOneInOrder) {
  ProbeChest chest(std::make_unique<ScriptedRandom>());
  chest.UpArena();
  EXPECT_EQ(chest.arena, 1);
  // Copies the last n cards of a list; the list must hold at least n, or the start iterator would
  // lie before its beginning.
  const auto tail = [&](Rarity r, std::size_t n) {
    const auto& pool = chest.cardPool.At(r);
    return std::vector<CardName>(pool.end() - static_cast<std::ptrdiff_t>(n), pool.end());
  };
  EXPECT_EQ(tail(Rarity::Common, 2), (std::vector<CardName>{Xyloth, Zunmark}));
  EXPECT_EQ(tail(Rarity::Rare, 2), (std::vector<CardName>{Yorrun, Xerrow}));
  EXPECT_EQ(tail(Rarity::Epic, 2), (std::vector<CardName>{Lenthorn, Belvarn}));
  // Zorbane already ended this list in a new chest, so the step puts no legendary card behind it.
  EXPECT_EQ(chest.cardPool.At(Rarity::Legendary).back(), Zorbane);
}

TEST(ChestTest, PoolSizesAndMultiplicitiesByArena) {
  struct Row {
    std::int32_t wendrath;
    std::int32_t dovrask;
    std::int32_t savrenth;
    std::int32_t chessik;
  };
  // One chest climbs through all the arenas, so each pass sees the sum of the steps so far. The
  // first pass skips UpArena because a new chest already stands at arena 0.
  ProbeChest chest(std::make_unique<ScriptedRandom>());
  for (std::int32_t a = 0; a < static_cast<std::int32_t>(kPoolSizes.size()); ++a) {
    SCOPED_TRACE(a);
    if (a > 0) chest.UpArena();
    ASSERT_EQ(chest.arena, a);
    for (const Rarity r : kRarities) {
      EXPECT_EQ(static_cast<std::int32_t>(chest.cardPool.At(r).size()), testing::PoolSize(r, a)) << ToString(r);
    }
    // Values follow the field order of Row. Wendrath appears once up to arena 12 and gains a copy
    // with each later step: arena 13 gives 13 - 11 = 2. Dovrask starts one step earlier, so arena
    // 12 gives 2 and arena 13 gives 3. Chessik gains a single copy at arena 11 and then stays at
    // 2.
    const Row expected{a <= 12 ? 1 : a - 11, a <= 11 ? 1 : a - 10, 1, a <= 10 ? 1 : 2};
    const auto& epic = chest.cardPool.At(Rarity::Epic);
    const auto& legendary = chest.cardPool.At(Rarity::Legendary);
    const auto& common = chest.cardPool.At(Rarity::Common);
    EXPECT_EQ(Occurrences(epic, Wendrath), expected.wendrath);
    EXPECT_EQ(Occurrences(legendary, Dovrask), expected.dovrask);
    EXPECT_EQ(Occurrences(common, Chessik), expected.chessik);
    // The kinds that the tenth, twelfth and later steps leave out stay once.
    for (const CardName c : {Savrenth, Urvedd, Tolmiric}) EXPECT_EQ(Occurrences(common, c), 1);
    for (const CardName c : {Rindvar, Vaskolm}) EXPECT_EQ(Occurrences(chest.cardPool.At(Rarity::Rare), c), 1);
    EXPECT_EQ(Occurrences(legendary, Zorbane), 1);
    // A reached group weighs double: group 1's Xyloth from arena 1 on, group 9's Felnox from arena 9 on.
    EXPECT_EQ(Occurrences(common, Xyloth), a >= 1 ? 2 : 1);
    EXPECT_EQ(Occurrences(legendary, Felnox), a >= 9 ? 2 : 1);
  }
}

TEST(ChestTest, CardRollMapsTheRarityDrawByThresholds) {
  struct Case {
    std::int32_t draw;
    Rarity rarity;
  };
  // Both sides of each border: 4000 draws give Common, the next 400 Rare, the next 20 Epic, and
  // the one draw 4420 gives Legendary, 4421 in total.
  const Case cases[] = {
      {0, Rarity::Common},  {3999, Rarity::Common}, {4000, Rarity::Rare},      {4399, Rarity::Rare},
      {4400, Rarity::Epic}, {4419, Rarity::Epic},   {4420, Rarity::Legendary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    // The first value decides the rarity and the second is the index into that rarity's list,
    // hence the comparison with at(1).
    auto generator = std::make_unique<ScriptedRandom>(std::vector<std::int32_t>{c.draw, 1});
    // Taken before the pointer moves into the chest. The move changes the owner but not the
    // object's address, so the reference stays usable while the chest lives.
    const ScriptedRandom& script = *generator;
    ProbeChest chest(std::move(generator));
    const CardName picked = chest.CardRoll();
    EXPECT_EQ(picked, chest.cardPool.At(c.rarity).at(1));
    const std::int32_t size = testing::PoolSize(c.rarity, 0);
    EXPECT_EQ(script.Asked(), (std::vector<DrawBounds>{{0, 4421}, {0, size}}));
  }
}

TEST(ChestTest, RollPicksByIndexOverTheWholePool) {
  // Roll takes one draw per call, with no rarity draw before it. At arena 23 the lists hold 51, 64
  // and 46 cards with repeats counted, so 0 is the first Common index while 63 and 45 are the last
  // Epic and Legendary ones.
  auto generator = std::make_unique<ScriptedRandom>(std::vector<std::int32_t>{0, 63, 45});
  const ScriptedRandom& script = *generator;
  ProbeChest chest(std::move(generator));
  for (std::int32_t i = 0; i < 23; ++i) chest.UpArena();
  EXPECT_EQ(chest.Roll(Rarity::Common), Pyrvel);
  EXPECT_EQ(chest.Roll(Rarity::Epic), Wendrath);
  EXPECT_EQ(chest.Roll(Rarity::Legendary), Dovrask);
  EXPECT_EQ(script.Asked(), (std::vector<DrawBounds>{{0, 51}, {0, 64}, {0, 46}}));
}

TEST(ChestTest, AddCardCountsCopiesInOrderOfFirstDraw) {
  Loot loot;
  ProbeChest::AddCard(loot, Zorbane);
  ProbeChest::AddCard(loot, Zorbane);
  ProbeChest::AddCard(loot, Tulvane);
  // A repeat after another kind raises the count in place; it must not move Zorbane behind Tulvane
  // or open a second entry.
  ProbeChest::AddCard(loot, Zorbane);
  ASSERT_EQ(loot.Size(), 2U);
  EXPECT_EQ(loot.EntryAt(0), (Loot::Entry{Zorbane, 3}));
  EXPECT_EQ(loot.EntryAt(1), (Loot::Entry{Tulvane, 1}));
}

// The kind-to-position table behind the entries: every kind found where it was added, counts
// replaced in place, and a value outside the enumeration still works without a slot.
TEST(ChestTest, LootFindsEveryKindAtItsPositionOfFirstDraw) {
  Loot loot;
  // Adding in falling order puts value v at position kCardNameCount - 1 - v, so mixing up value
  // and position would show.
  for (std::int32_t v = kCardNameCount - 1; v >= 0; --v) ProbeChest::AddCard(loot, static_cast<CardName>(v));
  ProbeChest::AddCard(loot, Tulvane);
  ASSERT_EQ(loot.Size(), static_cast<std::size_t>(kCardNameCount));
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto name = static_cast<CardName>(v);
    EXPECT_EQ(loot.EntryAt(static_cast<std::size_t>(kCardNameCount - 1 - v)).first, name);
    EXPECT_EQ(loot.At(name), name == Tulvane ? 2 : 1);
  }
  const auto outside = static_cast<CardName>(500);
  EXPECT_FALSE(loot.Contains(outside));
  EXPECT_THROW((void)loot.At(outside), MissingKey);
  loot.Set(outside, 4);
  EXPECT_EQ(loot.At(outside), 4);
  EXPECT_EQ(loot.EntryAt(loot.Size() - 1), (Loot::Entry{outside, 4}));
}

// A generator the chest can only reach through the interface: the same seed must give the same
// openings as the seeded generator's inlined step.
class ForwardingRandom final : public RandomGenerator {
 public:
  explicit ForwardingRandom(std::uint64_t seed) : inner_(seed) {}
  using RandomGenerator::Next;
  // This override would hide the base class's other Next overloads; the using declaration above
  // keeps them callable.
  std::int32_t Next(std::int32_t lo, std::int32_t hi) override { return inner_.Next(lo, hi); }

 private:
  SeededRandom inner_;
};

TEST(ChestTest, InlinedSeededStepDrawsAsTheGeneratorInterfaceDoes) {
  WistradChest direct(std::make_unique<SeededRandom>(99));
  WistradChest forwarded(std::make_unique<ForwardingRandom>(99));
  for (std::int32_t i = 0; i < 23; ++i) {
    direct.UpArena();
    forwarded.UpArena();
  }
  // The generators carry their state from round to round, so one draw too many or too few in
  // either chest would also shift the rounds after it.
  for (int round = 0; round < 5; ++round) {
    std::int32_t g1 = 0, m1 = 0, g2 = 0, m2 = 0;
    const Loot a = direct.Open(g1, m1);
    const Loot b = forwarded.Open(g2, m2);
    EXPECT_EQ(a, b) << round;
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(m1, m2);
  }
}

// The base opening rolls gold before gems through the kinds' overrides.
class RollingProbe final : public Chest {
 public:
  explicit RollingProbe(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {}
  // The gold and gem ranges do not overlap, so a swapped order would hand each roll a scripted
  // value outside its bounds.
  std::int32_t GoldRoll() override { return DrawIn({10, 20}); }
  std::int32_t GemRoll() override { return DrawIn({30, 40}); }
  [[nodiscard]] std::string Name() const override { return "rolling"; }
};

TEST(ChestTest, BaseOpenRollsGoldThenGemsAndReturnsEmptyLoot) {
  // Starting from -1 shows that Open itself writes the zeros. The empty script also means that a
  // draw here would be reported as running out.
  std::int32_t gold = -1;
  std::int32_t gem = -1;
  ProbeChest plain(std::make_unique<ScriptedRandom>());
  EXPECT_TRUE(plain.Open(gold, gem).Empty());
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(gem, 0);
  EXPECT_EQ(plain.gold, 0);
  EXPECT_EQ(plain.exp, 0);

  auto generator = std::make_unique<ScriptedRandom>(std::vector<std::int32_t>{12, 34});
  const ScriptedRandom& script = *generator;
  RollingProbe rolling(std::move(generator));
  EXPECT_TRUE(rolling.Open(gold, gem).Empty());
  EXPECT_EQ(gold, 12);
  EXPECT_EQ(gem, 34);
  EXPECT_EQ(script.Asked(), (std::vector<DrawBounds>{{10, 20}, {30, 40}}));
}

TEST(ChestTest, RarityFrequenciesFollowTheOdds) {
  ProbeChest chest(std::make_unique<SeededRandom>(20240611));
  std::map<CardName, Rarity> rarityOf;
  for (const Rarity r : kRarities) {
    for (const CardName c : chest.cardPool.At(r)) rarityOf[c] = r;
  }
  // Makes the expected counts whole numbers: 2000000, 200000, 10000 and 500.
  constexpr std::int32_t kRolls = 4421 * 500;
  std::array<std::int64_t, 4> counts{};
  for (std::int32_t i = 0; i < kRolls; ++i) ++counts[static_cast<std::size_t>(rarityOf.at(chest.CardRoll()))];
  constexpr std::array<double, 4> kWeights{4000, 400, 20, 1};
  for (std::size_t r = 0; r < 4; ++r) {
    const double p = kWeights[r] / 4421.0;
    const double mean = kRolls * p;
    // The standard deviation of a binomial count. For Legendary it is about 22.4, so the count may
    // stray about 112 from 500; the fixed seed keeps the outcome repeatable.
    const double sd = std::sqrt(kRolls * p * (1 - p));
    EXPECT_NEAR(static_cast<double>(counts[r]), mean, 5 * sd) << ToString(kRarities[r]);
  }
}

TEST(ScriptedRandomTest, ReportsRunningOutAndValuesOutsideTheBounds) {
  ScriptedRandom script{5, 7};
  // Equal bounds return the bound and still use up the scripted 5, so the next call meets the 7.
  EXPECT_EQ(script.Next(5, 5), 5);
  // The macro wants exactly one failure holding this text, so the inner comparison must itself
  // succeed: a rejected draw returns 0.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(script.Next(0, 7), 0), "outside [0, 7)");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(script.Next(3), 0), "ran out");
  EXPECT_EQ(script.Asked(), (std::vector<DrawBounds>{{5, 5}, {0, 7}, {0, 3}}));
}

}  // namespace
}  // namespace chestsim
