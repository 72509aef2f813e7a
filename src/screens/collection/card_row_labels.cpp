// The icon name and label of each characteristic and stat row of the card detail page.
//
// One table per enumeration, indexed by the key's value. An empty label means the key shows
// its member name. A value outside the enumeration gets the fallback icon and its decimal
// number as label.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "controller/chest_opener.h"
#include "model/cards/characs.h"
#include "model/cards/stats.h"

namespace chestsim {

namespace {

// One table row; the default detail page puts the icon name into the path Sprites/icons/<icon> and
// the label on the line above the value. Both views point at string literals, so they stay valid
// for the whole run.
struct RowLabel {
  std::string_view label;  // empty: the member name
  std::string_view icon;
};

// Rows stand in the numeric order of the Characs values, since nothing in a row names its key:
// value 0 gives "Hit Speed" with "hitspeed", value 7 "Dash Range" with "dashrange". An enumerator
// inserted in the middle needs its row at the same position, or each later key shows its
// neighbour's text. Too many rows fail to compile, but too few do not: the rest become empty rows,
// with the member name as label and no icon name.
constexpr std::array<RowLabel, kCharacsCount> kCharacLabels{{
    {"Hit Speed", "hitspeed"},
    {"Deploy Time", "deploy"},
    {"", "range"},
    {"", "target"},
    {"", "count"},
    {"", "speed"},
    {"", "transport"},
    {"Dash Range", "dashrange"},
    {"Jump Range", "dashrange"},
    {"SpawnSpeed", "spawn"},
    {"Stun Duration", "frozen"},
    {"Fumlet Hit Speed", "hitspeed"},
    {"Fumlet Speed", "speed"},
    {"Fumlet Target", "target"},
    {"Fumlet Count", "count"},
    {"Fumlet Transport", "transport"},
    {"Stonnik Hit Speed", "hitspeed"},
    {"Stonnik Speed", "speed"},
    {"Stonnik Range", "range"},
    {"Stonnik Target", "target"},
    {"StonnikCount", "count"},
    {"Stonnik Transport", "transport"},
    {"Jubrel Effect", "boost"},
    {"ZunmarkHitSpeed", "hitspeed"},
    {"Zunmark Speed", "speed"},
    {"Zunmark Range", "range"},
    {"Zunmark Target", "target"},
    {"Zunmark Count", "count"},
    {"Zunmark Transport", "transport"},
    {"Orvenne Duration", "frozen"},
    {"", "radius"},
    {"", "radius"},
    {"", "spawn"},
    {"Embrith Hitpoints", "hp"},
    {"Embrith Shield Hitpoints", "chp"},
    {"", "boost"},
    {"Production Speed", "spawn"},
    {"", "spawn"},
}};

// Same positional rule as the table above, for Stats: value 2 gives "Damage per second" with
// "dmgdps", and value 7 has an empty label, so its member name is shown beside the "level" icon.
constexpr std::array<RowLabel, kStatsCount> kStatLabels{{
    {"Hitpoints", "hp"},
    {"", "dmg"},
    {"Damage per second", "dmgdps"},
    {"Dash Damage", "boost"},
    {"Area Damage", "areadmg"},
    {"Spawn Damage", "dmg"},
    {"Jump Damage", "boost"},
    {"", "level"},
    {"Fumlet Hitpoints", "hp"},
    {"Fumlet Damage", "dmg"},
    {"Fumlet Damage per second", "dmgdps"},
    {"Shield Hitpoints", "chp"},
    {"Lurvash Level", "level"},
    {"Death Damage", "dd"},
    {"Stonnik Damage", "dmg"},
    {"Stonnik Hitpoints", "hp"},
    {"Stonnik Damage per second", "dmgdps"},
    {"Stonnik Death Damage", "dd"},
    {"Jubrel Level", "level"},
    {"Keskarn Damage", "crown"},
    {"Charge Damage", "boost"},
    {"ZunmarkHitpoints", "hp"},
    {"Zunmark Damage", "dmg"},
    {"Zunmark Damage per second", "dmgdps"},
    {"Alvorrin Common Level", "mcom"},
    {"Alvorrin Rare Level", "mrare"},
    {"Alvorrin Epic Level", "mepic"},
    {"Alvorrin Legendary Level", "mleg"},
    {"Embrith Common Level", "mcom"},
    {"Embrith Rare Level", "mrare"},
    {"Embrith Epic Level", "mepic"},
    {"Embrith Legendary Level", "mleg"},
    {"Xyloth Level", "level"},
    {"Healing Per Second", "hps"},
    {"Sarpenth Level", "level"},
    {"Gwillow Level", "level"},
    {"Zunmark Level", "level"},
    {"", "dmg"},
    {"WendrathSpawnDamage", "areadmg"},
    {"WendrathTowerDamage", "crown"},
    {"Xyloth Hitpoints", "hp"},
    {"Xyloth Damage", "dmg"},
    {"Xyloth Damage per second", "dmgdps"},
    {"WendrathHitpoints", "hp"},
    {"Grunmoss Hitpoints", "hp"},
    {"Grunmoss Damage", "dmg"},
    {"Grunmoss Damage per second", "dmgdps"},
}};

// Turns a key into its row, or null when the value lies outside 0 to N - 1. The pointer leads into
// a constexpr table of static storage, so callers may keep it and must not free it.
template <class Key, std::size_t N>
const RowLabel* RowOf(const std::array<RowLabel, N>& table, Key key) {
  const auto value = static_cast<std::int32_t>(key);
  // The sign is tested before the cast to size_t, because -1 would turn into a huge index. A value
  // equal to N is already out of range.
  return value >= 0 && value < static_cast<std::int32_t>(N) ? &table[static_cast<std::size_t>(value)] : nullptr;
}

template <class Key, std::size_t N>
std::string LabelOf(const std::array<RowLabel, N>& table, Key key) {
  const RowLabel* row = RowOf(table, key);
  // The number keeps a row readable for a key that has no table entry: -1 shows as "-1".
  if (row == nullptr) return std::to_string(static_cast<std::int32_t>(key));
  return std::string(row->label.empty() ? ToString(key) : row->label);
}

template <class Key, std::size_t N>
std::string IconOf(const std::array<RowLabel, N>& table, Key key, std::string_view fallback) {
  const RowLabel* row = RowOf(table, key);
  // The fallback stands in only for a missing row; a row that exists with an empty icon returns
  // the empty string.
  return std::string(row == nullptr ? fallback : row->icon);
}

}  // namespace

// These four bind each enumeration to its table and, for icons, to its own fallback. CardShowSetup
// calls them in pairs, icon and label, for each row it fills.
std::string ChestOpener::CharacImg(Characs c) { return IconOf(kCharacLabels, c, "spawn"); }
std::string ChestOpener::CharacTxt(Characs c) { return LabelOf(kCharacLabels, c); }
std::string ChestOpener::StatImg(Stats s) { return IconOf(kStatLabels, s, "level"); }
std::string ChestOpener::StatTxt(Stats s) { return LabelOf(kStatLabels, s); }

}  // namespace chestsim
