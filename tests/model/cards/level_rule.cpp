/*
 * Works out what a card's non-level stats should be at a given level from its level-1 values, and
 * compares them with a card stepped by its own Upgrade. ExpectedStats takes a listed exception
 * first, then the level-1 value, then R2 where PerSecondSourceOf finds a damage stat and a
 * readable hit speed, and R1 otherwise. CrossCheck repeats this for each level up to the rarity's
 * maximum.
 */
#include "model/cards/level_rule.h"

namespace chestsim::testing {

bool IsLevelStat(Stats stat) { return ToString(stat).ends_with("Level"); }

std::optional<PerSecondSource> PerSecondSourceOf(const Card& card, Stats stat) {
  const std::string name(ToString(stat));
  std::optional<Stats> damage;
  std::optional<Characs> hit;
  if (stat == Stats::DPS) {
    if (card.stats.Contains(Stats::Damage)) {
      damage = Stats::Damage;
    } else if (card.stats.Contains(Stats::AreaDamage)) {
      damage = Stats::AreaDamage;
    }
    hit = Characs::HitSpeed;
  } else if (name.ends_with("DamagePerSecond")) {
    // The unit's prefix leads to its own pair: FumletDamagePerSecond is computed from FumletDamage
    // and FumletHitSpeed.
    const std::string unit = name.substr(0, name.size() - std::string("DamagePerSecond").size());
    damage = ParseStats(unit + "Damage");
    hit = ParseCharacs(unit + "HitSpeed");
  } else {
    return std::nullopt;
  }
  // Without a usable pair on the card, the per-second stat falls back to R1 in ExpectedStats.
  if (!damage || !hit || !card.stats.Contains(*damage) || !card.characs.Contains(*hit)) return std::nullopt;
  if (!HitSpeedHundredths(card.characs.At(*hit))) return std::nullopt;
  return PerSecondSource{*damage, *hit};
}

std::map<Stats, std::int32_t> ExpectedStats(const Card& card, std::int32_t level, const Exceptions& ex) {
  std::map<Stats, std::int32_t> out;
  auto valueOf = [&](Stats s) {
    if (auto it = ex.find({s, level}); it != ex.end()) return it->second;
    return level == 1 ? card.stats.At(s) : RuleValue(card.stats.At(s), level);
  };
  for (const auto& [stat, levelOne] : card.stats) {
    if (IsLevelStat(stat)) continue;
    if (auto it = ex.find({stat, level}); it != ex.end()) {
      out[stat] = it->second;
    } else if (level == 1) {
      out[stat] = levelOne;
    } else if (auto src = PerSecondSourceOf(card, stat)) {
      // The damage is floored before it is divided: Kestrim's 53 becomes 58 at level 2, and 58 *
      // 100 / 65 gives 89.
      const std::int64_t h = *HitSpeedHundredths(card.characs.At(src->hitSpeed));
      out[stat] = static_cast<std::int32_t>(static_cast<std::int64_t>(valueOf(src->damage)) * 100 / h);
    } else {
      out[stat] = RuleValue(levelOne, level);
    }
  }
  return out;
}

void CrossCheck(const std::function<std::unique_ptr<Card>()>& make, const Exceptions& ex) {
  // Stays at level 1, because ExpectedStats scales level-1 values; only card is stepped.
  const auto reference = make();
  auto card = make();
  const std::int32_t max = MaxLevel(card->rarity);
  std::vector<Stats> keys;
  for (const auto& [stat, v] : reference->stats) keys.push_back(stat);
  for (std::int32_t level = 1; level <= max; ++level) {
    if (level > 1) card->Upgrade();
    ASSERT_EQ(card->upgrade, level);
    std::vector<Stats> now;
    for (const auto& [stat, v] : card->stats) now.push_back(stat);
    ASSERT_EQ(now, keys) << card->name << ": stat keys changed at level " << level;
    for (const auto& [stat, expected] : ExpectedStats(*reference, level, ex)) {
      EXPECT_EQ(card->stats.At(stat), expected)
          << card->name << " " << ToString(stat) << " at level " << level;
    }
  }
}

}  // namespace chestsim::testing
