// Small helpers shared by the card-kind tests: factories, exception builders, map texts and
// the checks every rarity's table of kinds runs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/cards/card.h"
#include "model/cards/card_name.h"
#include "model/cards/level_rule.h"

namespace chestsim::testing {

using Factory = std::function<std::unique_ptr<Card>()>;

// A new card of kind T; `Make<T>` serves as a Factory.
template <class T>
std::unique_ptr<Card> Make() {
  return std::make_unique<T>();
}

// Builds a kind's departures from the level rule.
class Ex {
 public:
  Ex& At(Stats stat, std::int32_t level, std::int32_t value) {
    cells_[{stat, level}] = value;
    return *this;
  }
  Ex& Series(Stats stat, std::initializer_list<std::int32_t> fromLevel2) {
    AddSeries(cells_, stat, fromLevel2);
    return *this;
  }
  operator Exceptions() const { return cells_; }

 private:
  Exceptions cells_;
};

// "HP 2600, Damage 510, DPS 283": a card's stats in map order.
inline std::string StatsText(const Card& card) {
  std::string out;
  for (const auto& [stat, value] : card.stats) {
    if (!out.empty()) out += ", ";
    out += std::string(ToString(stat)) + " " + std::to_string(value);
  }
  return out;
}

// "Radius=3|Target=Ground": a card's characteristics in map order.
inline std::string CharacsText(const Card& card) {
  std::string out;
  for (const auto& [key, text] : card.characs) {
    if (!out.empty()) out += "|";
    out += std::string(ToString(key)) + "=" + text;
  }
  return out;
}

inline std::vector<Stats> StatKeys(const Card& card) {
  std::vector<Stats> keys;
  for (const auto& [k, v] : card.stats) keys.push_back(k);
  return keys;
}

inline std::vector<Characs> CharacKeys(const Card& card) {
  std::vector<Characs> keys;
  for (const auto& [k, v] : card.characs) keys.push_back(k);
  return keys;
}

// A card stepped from level 1 to `level` by plain Upgrade calls.
inline std::unique_ptr<Card> AtLevel(const Factory& make, std::int32_t level) {
  auto card = make();
  while (card->upgrade < level) card->Upgrade();
  return card;
}

// One stat value of a kind at a level.
struct CellCase {
  const char* name;
  Factory make;
  std::int32_t level;
  Stats stat;
  std::int32_t value;
};

inline void CheckCells(std::span<const CellCase> cases) {
  for (const CellCase& c : cases) {
    const auto card = AtLevel(c.make, c.level);
    EXPECT_EQ(card->stats.At(c.stat), c.value) << c.name << " " << ToString(c.stat) << " at level " << c.level;
  }
}

// One characteristic text of a kind.
struct TextCase {
  const char* name;
  Factory make;
  Characs key;
  const char* text;
};

// All of a kind's characteristics as one text.
struct CharacsCase {
  Factory make;
  const char* characs;
};

inline void CheckCharacsTexts(std::span<const CharacsCase> cases) {
  for (const auto& c : cases) {
    const auto card = c.make();
    EXPECT_EQ(CharacsText(*card), c.characs) << card->name;
  }
}

// All of a kind's stats at a level as one text.
struct StatsCase {
  Factory make;
  std::int32_t level;
  const char* stats;
};

inline void CheckStatsTexts(std::span<const StatsCase> cases) {
  for (const auto& c : cases) {
    const auto card = AtLevel(c.make, c.level);
    EXPECT_EQ(StatsText(*card), c.stats) << card->name << " at level " << c.level;
  }
}

// The shown text of one stat of a kind at a level.
struct StatTextCase {
  Factory make;
  std::int32_t level;
  Stats stat;
  const char* text;
};

inline void CheckStatTexts(std::span<const StatTextCase> cases) {
  for (const auto& c : cases) {
    const auto card = AtLevel(c.make, c.level);
    EXPECT_EQ(card->Stat(c.stat), c.text) << card->name << " " << ToString(c.stat) << " at level " << c.level;
  }
}

// A kind's constructor data and level-1 stats, with the cells where it departs from the rule.
struct KindData {
  const char* word;
  Factory make;
  CardType type;
  std::int32_t cost;
  std::size_t characCount;
  const char* levelOneStats;
  Exceptions exceptions;
};

inline void CheckConstructorData(const KindData& k, Rarity rarity) {
  const auto card = k.make();
  EXPECT_EQ(card->name, k.word);
  EXPECT_EQ(card->codename, k.word);
  EXPECT_TRUE(ParseCardName(card->codename).has_value());
  EXPECT_EQ(card->rarity, rarity);
  EXPECT_EQ(card->type, k.type);
  EXPECT_EQ(card->cost, k.cost);
  EXPECT_FALSE(card->desc.empty());
  EXPECT_EQ(card->upgrade, 1);
  EXPECT_EQ(card->dups, 0);
  EXPECT_FALSE(card->has);
  EXPECT_EQ(card->characs.Size(), k.characCount);
  EXPECT_EQ(StatsText(*card), k.levelOneStats);
}

inline void CheckLevelTables(const std::vector<KindData>& kinds) {
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.word);
    CrossCheck(k.make, k.exceptions);
  }
}

// A step taken from any of `froms` (levels outside the table) writes the values and texts of
// `maxLevel`; level stats are left out.
inline void CheckStepsFromOutsideWriteTheTop(const std::vector<KindData>& kinds, std::int32_t maxLevel,
                                             std::initializer_list<std::int32_t> froms) {
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.word);
    const auto top = AtLevel(k.make, maxLevel);
    for (std::int32_t from : froms) {
      auto card = k.make();
      card->upgrade = from;
      card->Upgrade();
      EXPECT_EQ(CharacsText(*card), CharacsText(*top)) << "from " << from;
      for (const auto& [stat, value] : top->stats) {
        if (IsLevelStat(stat)) continue;
        EXPECT_EQ(card->stats.At(stat), value) << ToString(stat) << " from " << from;
      }
    }
  }
}

// Permitted upgrades up to `maxLevel` return `experience[level - 1]` each, use up the copies,
// stop at the top and give what plain Upgrade calls give.
inline void CheckReplayEqualsPermittedSteps(const std::vector<KindData>& kinds, std::int32_t maxLevel,
                                            std::span<const std::int32_t> experience) {
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.word);
    auto played = k.make();
    played->AddDup();
    for (std::int32_t level = 1; level < maxLevel; ++level) {
      for (std::int32_t i = played->Up(); i > 0; --i) played->AddDup();
      ASSERT_TRUE(played->UpReq()) << level;
      EXPECT_EQ(played->Upgrade(), experience[static_cast<std::size_t>(level - 1)]) << level;
      EXPECT_EQ(played->dups, 0);
    }
    for (std::int32_t i = 0; i < 1000; ++i) played->AddDup();
    EXPECT_FALSE(played->UpReq());
    const auto replayed = AtLevel(k.make, maxLevel);
    EXPECT_EQ(played->upgrade, maxLevel);
    EXPECT_EQ(played->stats, replayed->stats);
    EXPECT_EQ(played->characs, replayed->characs);
  }
}

}  // namespace chestsim::testing
