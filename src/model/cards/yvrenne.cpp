/*
 * Builds a card from its level 1 stats plus a table for the later levels, and adds a mark to two
 * of its stats when they are read as text.
 */
#include "model/cards/yvrenne.h"

#include <array>
#include <cstdint>
#include <string>

namespace chestsim {
namespace {

constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::SpawnDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][4] = {
    {660, 110, 61, 174},
    {726, 121, 67, 192},
    {798, 133, 73, 210},
    {876, 146, 81, 231},
};

}  // namespace

Yvrenne::Yvrenne() {
  name = "Yvrenne";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A quick duelist whose twin strikes leave the target stunned for a moment.";
  codename = "Yvrenne";
  characs.Set(Characs::HitSpeed, "1.8 sec");
  characs.Set(Characs::StunDuration, "0.5 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  // Level 1 is set here because kLevels starts at level 2. DPS is Damage over the hit speed, cut
  // to a whole number: 100 / 1.8 gives 55.
  stats.Set(Stats::HP, 600);
  stats.Set(Stats::Damage, 100);
  stats.Set(Stats::DPS, 55);
  stats.Set(Stats::SpawnDamage, 159);
  SetLevels(kKeys, kLevels);
}

// Only the returned text carries the mark, so the stored Damage stays 100; HP and SpawnDamage keep
// the base text.
std::string Yvrenne::Stat(Stats stat) const {
  std::string text = Card::Stat(stat);
  if (stat == Stats::Damage || stat == Stats::DPS) text += " x2";
  return text;
}

}  // namespace chestsim
