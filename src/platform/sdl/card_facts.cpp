/*
 * Turns the model's cards into the flat facts the card pictures are drawn from. The first call to
 * either public function builds the whole list by creating a card of each kind and reading its
 * texts and stats; later calls reuse it. The list does not change after that, so the pointers and
 * references handed out stay good while the program runs.
 */
#include "platform/sdl/card_facts.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/cards/card_kinds.h"
#include "model/cards/card_orders.h"

namespace chestsim {
namespace {

// Skips to the first digit and reads a number from there: "x3" gives 3. Text without a digit gives
// 0, because from_chars leaves the value alone when it fails.
float LeadingNumber(std::string_view text) {
  float value = 0;
  const char* begin = text.data();
  while (begin != text.data() + text.size() && (*begin < '0' || *begin > '9')) ++begin;
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

CardFacts Describe(const Card& card) {
  CardFacts f{card.codename, card.name, card.rarity, card.type, card.cost};
  const auto charac = [&card](Characs key) -> std::string_view {
    return card.characs.Contains(key) ? std::string_view(card.characs.At(key)) : std::string_view();
  };
  const auto has = [&card](Stats key) { return card.stats.Contains(key); };
  if (const std::string_view count = charac(Characs::Count); !count.empty()) {
    // A count text that reads as 0 still gives one figure to draw.
    f.count = std::max(1, static_cast<int>(LeadingNumber(count)));
  }
  const std::string_view range = charac(Characs::Range);
  f.melee = range.find("Melee") != std::string_view::npos;
  f.longReach = f.melee && (range.find("Long") != std::string_view::npos || range.find("Medium") != std::string_view::npos);
  // A melee text leaves the range at 0, even when it contains a number.
  if (!f.melee) f.range = LeadingNumber(range);
  f.flying = charac(Characs::Transport) == "Air";
  const std::string_view target = charac(Characs::Target);
  f.targetsAir = target.find("Air") != std::string_view::npos;
  f.targetsBuildings = target == "Buildings";
  const std::string_view speed = charac(Characs::Speed);
  // Matched by prefix, so text after the word does not matter. With no speed text the default of 2
  // stays.
  if (speed.starts_with("Slow")) f.speed = 0;
  else if (speed.starts_with("Medium")) f.speed = 1;
  else if (speed.starts_with("Fast")) f.speed = 2;
  else if (speed.starts_with("Very")) f.speed = 3;
  f.areaDamage = has(Stats::AreaDamage);
  f.shield = has(Stats::ShieldHitpoints);
  f.spawns = !charac(Characs::SpawnSpeed).empty();
  f.produces = !charac(Characs::ProductionSpeed).empty();
  f.stuns = !charac(Characs::StunDuration).empty();
  f.heals = has(Stats::HealingPerSecond);
  f.boosts = !charac(Characs::Boost).empty();
  f.dash = !charac(Characs::DashRange).empty() || !charac(Characs::JumpRange).empty() || has(Stats::ChargeDamage);
  f.deathDamage = has(Stats::DeathDamage);
  f.radius = LeadingNumber(charac(Characs::Radius));
  f.lasts = !charac(Characs::Duration).empty();
  return f;
}

// One entry per card kind, in CardName value order.
const std::vector<CardFacts>& AllFacts() {
  static const std::vector<CardFacts> facts = [] {
    std::vector<CardFacts> out;
    for (const CardName name : kCardKinds) {
      const auto card = NewCard(name);
      out.push_back(Describe(*card));
      // Taken after the push, so the first kind gets 0 and the index equals the place in the list.
      out.back().index = static_cast<int>(out.size()) - 1;
    }
    return out;
  }();
  return facts;
}

}  // namespace

const CardFacts* FindCardFacts(std::string_view word) {
  for (const auto& f : AllFacts()) {
    if (f.word == word) return &f;
  }
  return nullptr;
}

const std::vector<CardFacts>& CardFactsList() { return AllFacts(); }

}  // namespace chestsim
