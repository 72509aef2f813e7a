/*
 * Builds a Legendary troop that carries two sets of figures, its own and those of the fumlet it
 * sheds. Both sets grow together, since each row of the level table holds three values for the
 * troop and then three for the fumlet.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The first three keys belong to the troop and the last three to the fumlet. A key left out of
// this list would compile and leave a zero-valued Stats at the end.
constexpr std::array<Stats, 6> kKeys{
    Stats::HP, Stats::Damage, Stats::DPS, Stats::FumletHitpoints, Stats::FumletDamage, Stats::FumletDamagePerSecond};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][6] = {
    {3300, 49, 37, 196, 49, 49},
    {3630, 54, 41, 216, 54, 54},
    {3990, 59, 45, 238, 59, 59},
    {4380, 65, 50, 261, 65, 65},
};

}  // namespace

Gorvash::Gorvash() {
  name = "Gorvash";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 7;
  desc = "A floating giant that drifts toward buildings and sheds six fumlet when it bursts.";
  codename = "Gorvash";
  characs.Set(Characs::HitSpeed, "1.3 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "2");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Air");
  characs.Set(Characs::FumletHitSpeed, "1 sec");
  characs.Set(Characs::FumletSpeed, "Medium(60)");
  characs.Set(Characs::FumletTarget, "Air & Ground");
  characs.Set(Characs::FumletCount, "x6");
  characs.Set(Characs::FumletTransport, "Air");
  stats.Set(Stats::HP, 3000);
  stats.Set(Stats::Damage, 45);
  // Damage divided by the hit speed, fraction dropped: 45 / 1.3 = 34.6 gives 34. The fumlet hits
  // once per second, so its two damage figures are equal.
  stats.Set(Stats::DPS, 34);
  stats.Set(Stats::FumletHitpoints, 179);
  stats.Set(Stats::FumletDamage, 45);
  stats.Set(Stats::FumletDamagePerSecond, 45);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
