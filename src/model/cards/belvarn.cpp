/*
 * Defines the Belvarn card: the constructor sets its fields, starting stats and level table, and
 * Stat adjusts how two of those stats read as text.
 */
#include "model/cards/belvarn.h"

#include <array>
#include <cstdint>
#include <string>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {576, 57, 25}, {634, 62, 28}, {696, 69, 31}, {765, 75, 34}, {838, 83, 37}, {922, 91, 41}, {1011, 100, 45},
};

}  // namespace

Belvarn::Belvarn() {
  name = "Belvarn";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 4;
  desc = "A caster whose single bolt breaks apart into ten smaller strikes.";
  codename = "Belvarn";
  characs.Set(Characs::HitSpeed, "2.2 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  // Level 1 values; the table starts at level 2. Damage and DPS are stored without the factor of
  // ten.
  stats.Set(Stats::HP, 524);
  stats.Set(Stats::Damage, 52);
  stats.Set(Stats::DPS, 23);
  SetLevels(kKeys, kLevels);
}

// Appends the factor to the base class text for Damage and DPS only, so "52" becomes "52 x10"
// while the stored number stays 52. Other stats, such as HP, pass through unchanged.
std::string Belvarn::Stat(Stats stat) const {
  std::string text = Card::Stat(stat);
  if (stat == Stats::Damage || stat == Stats::DPS) text += " x10";
  return text;
}

}  // namespace chestsim
