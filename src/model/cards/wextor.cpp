/*
 * Defines the Wextor card and adjusts how two of its stats read. Numbers go from the constructor
 * and the level table into Card, and Stat marks the text on the way out.
 */
#include "model/cards/wextor.h"

#include <array>
#include <cstdint>
#include <string>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {836, 116, 48}, {919, 128, 53}, {1010, 140, 58}, {1109, 154, 64}, {1216, 169, 70}, {1337, 186, 77}, {1466, 204, 85},
};

}  // namespace

Wextor::Wextor() {
  name = "Wextor";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A hurler whose every throw splashes twice over the area where it lands.";
  codename = "Wextor";
  characs.Set(Characs::HitSpeed, "2.4 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "4.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 760);
  stats.Set(Stats::AreaDamage, 106);
  // Counts a single splash: 106 / 2.4 = 44.2, kept as 44.
  stats.Set(Stats::DPS, 44);
  SetLevels(kKeys, kLevels);
}

// The qualified Card::Stat call avoids endless recursion into this override. Only the returned
// text gains the mark, so the stored 106 stays undoubled.
std::string Wextor::Stat(Stats stat) const {
  std::string text = Card::Stat(stat);
  if (stat == Stats::AreaDamage || stat == Stats::DPS) text += " x2";
  return text;
}

}  // namespace chestsim
