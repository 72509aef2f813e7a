// CardFacts: what a card's pictures show (word, display name, rarity, type, elixir cost and the
// characteristics that shape its design), taken from the card kinds themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards/card_type.h"
#include "model/cards/rarity.h"

namespace chestsim {

struct CardFacts {
  std::string word;  // the card kind's word, as in its picture paths
  std::string name;  // display name
  Rarity rarity = Rarity::Common;
  CardType type = CardType::Troop;
  std::int32_t cost = 0;
  int index = 0;  // place in the catalogue, which spreads the kinds' colours round the colour wheel
  // What the design is drawn from.
  int count = 1;             // figures the card brings ("x3" -> 3)
  bool melee = false;        // fights at close range
  bool longReach = false;    // a long melee reach (spear, pike)
  float range = 0;           // attack range in tiles (0 when melee or none)
  bool flying = false;       // moves through the air
  bool targetsAir = false;   // hits air as well as ground
  bool targetsBuildings = false;
  int speed = 2;             // 0 slow .. 3 very fast
  bool areaDamage = false;
  bool shield = false;
  bool spawns = false;       // produces units over time
  bool produces = false;     // produces a resource
  bool stuns = false;
  bool heals = false;
  bool boosts = false;
  bool dash = false;         // dashes or jumps onto its target
  bool deathDamage = false;
  float radius = 0;          // a spell's radius in tiles
  bool lasts = false;        // an effect with a duration
};

// The facts of the card kind with this word, or null.
const CardFacts* FindCardFacts(std::string_view word);
// Every card kind, in catalogue order.
const std::vector<CardFacts>& CardFactsList();

}  // namespace chestsim
