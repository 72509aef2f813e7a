// Every kind's table draws at every arena 0 to 23, against the tables written out here cell by
// cell. A generator that always returns the lower bound makes every pick land on index 0 of its
// pool (Common Pyrvel, Rare Glimvar, Epic Pemvarn, Legendary Gorvash), so the loot also shows how
// many picks of each rarity an opening made.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/cards/card_name.h"
#include "model/chests/chest_kinds.h"
#include "model/chests/draw_range.h"
#include "support/scripted_random.h"

namespace chestsim {
namespace {

using enum CardName;

// Returns the lower bound, or the percentage value for a 0–100 draw, and records every draw.
class LowRandom final : public RandomGenerator {
 public:
  // The default of 0 is below every nonzero percentage, so the extra Epic is taken wherever there
  // is a percentage draw.
  explicit LowRandom(std::int32_t percentDraw = 0) : percentDraw_(percentDraw) {}
  using RandomGenerator::Next;
  // The percentage draw is known only by its bounds 0–100, so a pool of exactly 100 cards would be
  // mistaken for it. A rarity roll gets 0, which means Common; that is why every fill pick ends up
  // on Pyrvel.
  std::int32_t Next(std::int32_t lo, std::int32_t hi) override {
    asked.push_back({lo, hi});
    return lo == 0 && hi == 100 ? percentDraw_ : lo;
  }
  // Public so that CheckOpening can read it after the generator has been handed to the chest.
  std::vector<DrawBounds> asked;

 private:
  std::int32_t percentDraw_;
};

constexpr std::int32_t kArenas = 24;
// No real draw has a negative bound, so this cannot be confused with a table row.
constexpr DrawBounds kNone{-1, -1};  // no draw at this arena

// Common gold: arenas 0 to 3 draw 100·(a+1)–100·(a+2), from arena 4 on 100·a–100·(a+1).
constexpr std::array<DrawBounds, kArenas> kGold{{
    {100, 200},   {200, 300},   {300, 400},   {400, 500},   {400, 500},   {500, 600},
    {600, 700},   {700, 800},   {800, 900},   {900, 1000},  {1000, 1100}, {1100, 1200},
    {1200, 1300}, {1300, 1400}, {1400, 1500}, {1500, 1600}, {1600, 1700}, {1700, 1800},
    {1800, 1900}, {1900, 2000}, {2000, 2100}, {2100, 2200}, {2200, 2300}, {2300, 2400},
}};

// The shared total table; arena 0 draws nothing.
constexpr std::array<DrawBounds, kArenas> kTotal{{
    kNone,      {5, 9},     {18, 22},   {33, 37},   {50, 54},   {69, 89},   {90, 110},  {113, 143},
    {138, 168}, {165, 205}, {194, 244}, {225, 285}, {258, 318}, {293, 353}, {330, 390}, {369, 429},
    {410, 470}, {453, 513}, {498, 558}, {545, 605}, {594, 664}, {645, 725}, {698, 788}, {753, 853},
}};

// Upper bounds are exclusive, so {1, 3} means one or two Epics. LowRandom only ever yields the
// lower bound; the upper one is checked through the recorded draws.
constexpr std::array<DrawBounds, kArenas> kEpicCount{{
    {1, 3},     {1, 3},     {4, 8},     {8, 12},    {16, 22},   {22, 27},   {27, 29},   {27, 29},
    {33, 35},   {37, 44},   {44, 48},   {52, 56},   {60, 64},   {68, 72},   {76, 80},   {84, 90},
    {94, 100},  {101, 105}, {110, 120}, {123, 133}, {135, 140}, {144, 154}, {155, 162}, {170, 185},
}};

constexpr std::array<DrawBounds, kArenas> kRareCount{{
    {3, 6},     {3, 6},     {4, 8},     {12, 16},   {15, 32},   {33, 46},   {46, 55},   {54, 60},
    {60, 65},   {65, 72},   {72, 77},   {76, 85},   {80, 89},   {84, 94},   {100, 105}, {108, 113},
    {115, 122}, {124, 131}, {133, 140}, {144, 152}, {155, 162}, {165, 172}, {180, 190}, {200, 212},
}};

// Extra-Epic percentages; 0 means no percentage draw.
constexpr std::array<std::int32_t, kArenas> kWistradP{0,  0,  37, 70, 0,  30, 60, 90, 20, 50, 80, 10,
                                                      10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
// Differs from Wistrad only at arena 9, with 0 in place of 50.
constexpr std::array<std::int32_t, kArenas> kZofranP{0,  0,  37, 70, 0,  30, 60, 90, 20, 0,  80, 10,
                                                     10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// Up to arena 11 this is a tenth of the common gold table; from arena 12 the rows follow no such
// rule.
constexpr std::array<DrawBounds, kArenas> kBrennitGold{{
    {10, 20},   {20, 30},   {30, 40},   {40, 50},   {40, 50},   {50, 60},   {60, 70},   {70, 80},
    {80, 90},   {90, 100},  {100, 110}, {110, 120}, {123, 134}, {135, 146}, {157, 168}, {170, 180},
    {181, 192}, {194, 204}, {210, 222}, {225, 234}, {244, 255}, {266, 288}, {300, 334}, {355, 442},
}};

// Exclusive upper bounds of a draw that starts at 1. At arena 0 that is 1–1, which is still a
// recorded draw and gives 1 gem.
constexpr std::array<std::int32_t, kArenas> kSabrantGemHi{1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 13, 14,
                                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr std::array<std::int32_t, kArenas> kSabrantRares{2, 2, 2, 3, 4, 4, 5, 5, 6, 7, 7, 8,
                                                          8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr std::array<std::int32_t, kArenas> kDorvinRares{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4,
                                                         4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// The lower bound is the arena number itself. Row 0 is a filler, since no count is drawn at arena
// 0.
constexpr std::array<std::int32_t, kArenas> kUlmeridHi{0,  3,  7,  11, 15, 19, 24, 28, 32, 34, 36, 38,
                                                       40, 43, 47, 50, 53, 56, 58, 63, 66, 70, 73, 77};

// The totals that depart from the shared table from arena 22 on.
DrawBounds TotalOf(const std::string& kind, std::int32_t a) {
  // Kinds are matched by the names the chests report, with Ostrav's later name already mapped back
  // by CheckOpening.
  if (kind == "sabrantchest") {
    if (a == 22) return {728, 862};
    if (a == 23) return {750, 886};
  } else if (kind == "hobrennchest") {
    if (a == 22) return {718, 852};
    if (a == 23) return {740, 876};
  } else if (kind == "cravathchest") {
    if (a == 22) return {708, 788};
    if (a == 23) return {773, 863};
  } else if (kind == "pellorychest" || kind == "ostravchest") {
    if (a == 22) return {708, 810};
    if (a == 23) return {730, 833};
  }
  // Reached by kinds without totals of their own, and by the others before arena 22.
  return kTotal[static_cast<std::size_t>(a)];
}

// The index is not checked, so the arena must lie in 0 to 23.
DrawBounds At(const std::array<DrawBounds, kArenas>& table, std::int32_t a) {
  return table[static_cast<std::size_t>(a)];
}

struct Expected {
  std::vector<DrawBounds> draws;  // every draw but the card picks and rarity rolls
  std::vector<Loot::Entry> loot;
};

// Appends a fill to total t after `kinds` distinct entries (every fill pick lands on Pyrvel).
void Fill(Expected& e, DrawBounds total, std::int32_t kinds) {
  // Without a total draw the target is one card. Callers have at least one entry by then, so arena
  // 0 gets no fill.
  const std::int32_t t = total == kNone ? 1 : total.lo;
  if (total != kNone) e.draws.push_back(total);
  if (t > kinds) e.loot.push_back({Pyrvel, t - kinds});
}

// Epic and Rare counts, the optional percentage draw (extra pick when the draw is below p), the total.
Expected WithCounts(DrawBounds epic, DrawBounds rare, std::int32_t p, std::int32_t percentDraw, DrawBounds total,
                    std::int32_t a, bool legendaryFrom7) {
  Expected e;
  e.draws = {At(kGold, a), epic, rare};
  std::int32_t epics = epic.lo;
  if (p > 0) {
    e.draws.push_back({0, 100});
    // The extra pick lands on Pemvarn as well, so it raises that count without adding a kind, and
    // the fill below is unaffected.
    if (percentDraw < p) ++epics;
  }
  // Must come first, because loot is compared in order and the Legendary is picked ahead of the
  // Epics. As a third entry it also takes one off the fill: at arena 7, 113 − 3 = 110.
  if (legendaryFrom7 && a >= 7) e.loot.push_back({Gorvash, 1});
  e.loot.push_back({Pemvarn, epics});
  e.loot.push_back({Glimvar, rare.lo});
  Fill(e, total, static_cast<std::int32_t>(e.loot.size()));
  return e;
}

// Works out the expected draws and loot from the tables alone, without calling the chest code, so
// a mistake there cannot hide in the expectation.
Expected Expect(const std::string& kind, std::int32_t a, std::int32_t percentDraw) {
  Expected e;
  const auto i = static_cast<std::size_t>(a);
  const DrawBounds total = a == 0 ? kNone : TotalOf(kind, a);
  if (kind == "thrummenchest" || kind == "brennitchest") {
    if (kind == "thrummenchest") {
      e.draws = {{7 * a + 14, 8 * a + 17}, {1, a + 4}};
    } else {
      e.draws = {At(kBrennitGold, a)};
    }
    // The picks come to a + 1 either way. Thrummen at arena 9 gives 1 Glimvar and 9 Pyrvel; at
    // arena 8 it gives 9 Pyrvel.
    const bool rare = a >= (kind == "thrummenchest" ? 9 : 11);
    if (rare) e.loot.push_back({Glimvar, 1});
    e.loot.push_back({Pyrvel, rare ? a : a + 1});
  } else if (kind == "dorvinchest") {
    e.draws = {At(kGold, a)};
    e.loot.push_back({Glimvar, kDorvinRares[i]});
    Fill(e, total, 1);
  } else if (kind == "sabrantchest") {
    e.draws = {At(kGold, a), {1, kSabrantGemHi[i]}};
    e.loot.push_back({Glimvar, kSabrantRares[i]});
    Fill(e, total, 1);
  } else if (kind == "narvoltchest") {
    // No Fill here: the total is the number of Epic picks, so arena 5 gives 69 Pemvarn.
    if (total != kNone) e.draws = {total};
    e.loot.push_back({Pemvarn, total == kNone ? 1 : total.lo});
  } else if (kind == "ulmeridchest") {
    if (a > 0) e.draws = {{a, kUlmeridHi[i]}};
    e.loot.push_back({Gorvash, a == 0 ? 1 : a});
  } else if (kind == "hobrennchest") {
    e.draws = {At(kGold, a), At(kRareCount, a)};
    e.loot.push_back({Glimvar, At(kRareCount, a).lo});
    Fill(e, total, 1);
  } else if (kind == "wistradchest") {
    e = WithCounts(At(kEpicCount, a), At(kRareCount, a), kWistradP[i], percentDraw, total, a, false);
  } else if (kind == "zofranchest") {
    constexpr std::array<DrawBounds, 3> kEpic{{{154, 164}, {165, 172}, {180, 195}}};
    constexpr std::array<DrawBounds, 3> kRare{{{175, 182}, {190, 196}, {220, 232}}};
    // The arena test has to guard the index: i is unsigned, and i - 21 would wrap round for lower
    // arenas.
    const DrawBounds epic = a >= 21 ? kEpic[i - 21] : At(kEpicCount, a);
    const DrawBounds rare = a >= 21 ? kRare[i - 21] : At(kRareCount, a);
    e = WithCounts(epic, rare, kZofranP[i], percentDraw, total, a, false);
  } else if (kind == "cravathchest" || kind == "pellorychest") {
    e = WithCounts(At(kEpicCount, a), At(kRareCount, a), 0, percentDraw, total, a, false);
  } else {
    // Ostrav, but also any name not matched above, so a kind added to AllKinds needs its own
    // branch.
    e = WithCounts(At(kEpicCount, a), At(kRareCount, a), 0, percentDraw, total, a, true);
  }
  return e;
}

using Maker = std::function<std::unique_ptr<Chest>(std::unique_ptr<RandomGenerator>)>;

template <class K>
Maker Make() {
  return [](std::unique_ptr<RandomGenerator> g) -> std::unique_ptr<Chest> { return std::make_unique<K>(std::move(g)); };
}

const std::vector<Maker>& AllKinds() {
  // Built on first use and kept for the whole run, so the returned reference stays valid.
  static const std::vector<Maker> kinds{
      Make<ThrummenChest>(), Make<BrennitChest>(), Make<DorvinChest>(),  Make<SabrantChest>(),
      Make<NarvoltChest>(),  Make<UlmeridChest>(), Make<HobrennChest>(), Make<WistradChest>(),
      Make<ZofranChest>(),   Make<CravathChest>(), Make<PelloryChest>(), Make<OstravChest>(),
  };
  return kinds;
}

// Opens a chest of one kind at arena a and compares its table draws and loot with the tables above.
void CheckOpening(const Maker& make, std::int32_t a, std::int32_t percentDraw) {
  auto generator = std::make_unique<LowRandom>(percentDraw);
  // Taken before the move. Moving a unique_ptr leaves the object where it is, so the reference
  // holds for as long as the chest keeps the generator.
  const LowRandom& random = *generator;
  const std::unique_ptr<Chest> chest = make(std::move(generator));
  for (std::int32_t s = 0; s < a; ++s) chest->UpArena();
  // From arena 7 Ostrav reports a longer name; mapping it back lets Expect and TotalOf use one key
  // per kind.
  const std::string kind = a >= 7 && chest->Name() == "ulmeridostravchest" ? "ostravchest" : chest->Name();
  SCOPED_TRACE(kind + " at arena " + std::to_string(a) + ", percentage draw " + std::to_string(percentDraw));

  std::int32_t gold = -1;
  std::int32_t gem = -1;
  const Loot loot = chest->Open(gold, gem);
  const Expected e = Expect(kind, a, percentDraw);

  std::vector<DrawBounds> tableDraws;
  for (const DrawBounds& d : random.asked) {
    // This works because no table row starts at 0. The percentage draw does, and is let through by
    // its upper bound of 100.
    if (d.lo != 0 || d.hi == 100) tableDraws.push_back(d);  // pool picks and rarity rolls start at 0
  }
  EXPECT_EQ(tableDraws, e.draws);
  EXPECT_EQ(std::vector<Loot::Entry>(loot.begin(), loot.end()), e.loot);
  const bool rollsGold = kind != "narvoltchest" && kind != "ulmeridchest";
  // Gold is the first table draw of every kind that rolls it. For the other two the list can be
  // empty at arena 0, so front() must not be evaluated there.
  EXPECT_EQ(gold, rollsGold ? e.draws.front().lo : 0);
  const bool rollsGems = kind == "thrummenchest" || kind == "sabrantchest";
  EXPECT_EQ(gem, rollsGems ? 1 : 0);
}

TEST(ChestTablesTest, EveryKindDrawsItsTablesAtEveryArena) {
  for (const Maker& make : AllKinds()) {
    for (std::int32_t a = 0; a < kArenas; ++a) CheckOpening(make, a, 0);
  }
}

TEST(ChestTablesTest, ExtraEpicPickOnlyBelowThePercentage) {
  for (const Maker& make : {Make<WistradChest>(), Make<ZofranChest>()}) {
    for (std::int32_t a = 0; a < kArenas; ++a) {
      const auto i = static_cast<std::size_t>(a);
      // Taking the larger of the two tables makes arena 9 run for Zofran as well, with 49 and 50,
      // where it must make no percentage draw at all.
      const std::int32_t p = std::max(kWistradP[i], kZofranP[i]);
      if (p == 0) continue;
      // The two sides of the threshold: at arena 2 a draw of 36 adds an Epic and 37 does not.
      CheckOpening(make, a, p - 1);
      CheckOpening(make, a, p);
    }
  }
}

// Past the last table row, rows stay at arena 23 and the "from arena N on" formulas go on.
TEST(ChestTablesTest, SharedRangesPastArena23) {
  // Gold and totals still rise beyond row 23, the shared total from 753–853 to 776–876, while the
  // count rows stay fixed however far the arena goes.
  EXPECT_EQ(CommonGoldRange(24), (DrawRange{2400, 2500}));
  EXPECT_EQ(TotalRange(24), (DrawRange{776, 876}));
  EXPECT_EQ(PelloryTotalRange(24), (DrawRange{752, 856}));
  EXPECT_EQ(SharedCountRow(30).epic, (DrawRange{170, 185}));
  EXPECT_EQ(SharedCountRow(30).rare, (DrawRange{200, 212}));
}

}  // namespace
}  // namespace chestsim
