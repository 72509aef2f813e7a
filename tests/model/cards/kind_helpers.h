// Small helpers shared by the card-kind tests: factories, exception builders, map texts.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/cards/card.h"
#include "model/cards/level_rule.h"

namespace chestsim::testing {

using Factory = std::function<std::unique_ptr<Card>()>;

template <class T>
Factory Make() {
  return [] { return std::make_unique<T>(); };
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

// A card stepped from level 1 to `level` by plain Upgrade calls.
inline std::unique_ptr<Card> AtLevel(const Factory& make, std::int32_t level) {
  auto card = make();
  while (card->upgrade < level) card->Upgrade();
  return card;
}

}  // namespace chestsim::testing
