// CardName: the 104 card names. Member 63, Karnveld, has no card kind of its own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/cards/enum_names.h"

namespace chestsim {

enum class CardName : std::int32_t {
  Tulvane,
  Orrisk,
  Vemdral,
  Quillox,
  Zarnith,
  Hostrel,
  Yvrenne,
  Drumask,
  Felnox,
  Gorvash,
  Ilmarek,
  Jaskorn,
  Kelvarn,
  Lomrick,
  Nethrin,
  Olcarth,
  Prazzle,
  Quenmor,
  Rusvald,
  Sipplet,
  Travolk,
  Ulbrisk,
  Vantrel,
  Wextor,
  Xandrel,
  Yorrun,
  Zellimar,
  Abrentz,
  Bolvrin,
  Carvonne,
  Dathmire,
  Esklar,
  Frundel,
  Gwillow,
  Hembrak,
  Ivrosk,
  Jorvane,
  Kestrim,
  Lurvash,
  Morquel,
  Nivelth,
  Oskarn,
  Pyrvel,
  Qorribel,
  Runnagh,
  Sarpenth,
  Tindrasc,
  Umbrick,
  Vorlisk,
  Wembrin,
  Xyloth,
  Yastrel,
  Zunmark,
  Alvorrin,
  Brethmund,
  Cindrel,
  Dovrask,
  Embrith,
  Fennoch,
  Glimvar,
  Hoskeld,
  Ithrane,
  Jubrel,
  Karnveld,
  Lenthorn,
  Murrask,
  Nolvane,
  Orvenne,
  Plimsk,
  Quorvel,
  Rethmar,
  Stullik,
  Trevask,
  Ursvale,
  Veddrik,
  Wolmir,
  Xerrow,
  Ylbrand,
  Zephrik,
  Ambrosk,
  Belvarn,
  Chessik,
  Drovell,
  Falquin,
  Grevoss,
  Hulbrin,
  Iskarn,
  Jelvorn,
  Kobrisk,
  Lantrev,
  Mordrun,
  Nuvrath,
  Orlisk,
  Pemvarn,
  Qualtheb,
  Rindvar,
  Savrenth,
  Tolmiric,
  Urvedd,
  Vaskolm,
  Wendrath,
  Yskeld,
  Zorbane,
  Amvelk,
};

inline constexpr std::int32_t kCardNameCount = 104;

// Member names, by value; the text that reaches the screen, resource paths and stored records.
inline constexpr std::array<std::string_view, 104> kCardNameNames{
    "Tulvane",   "Orrisk",   "Vemdral",  "Quillox",  "Zarnith",  "Hostrel", "Yvrenne",  "Drumask",  "Felnox",
    "Gorvash",   "Ilmarek",  "Jaskorn",  "Kelvarn",  "Lomrick",  "Nethrin", "Olcarth",  "Prazzle",  "Quenmor",
    "Rusvald",   "Sipplet",  "Travolk",  "Ulbrisk",  "Vantrel",  "Wextor",  "Xandrel",  "Yorrun",   "Zellimar",
    "Abrentz",   "Bolvrin",  "Carvonne", "Dathmire", "Esklar",   "Frundel", "Gwillow",  "Hembrak",  "Ivrosk",
    "Jorvane",   "Kestrim",  "Lurvash",  "Morquel",  "Nivelth",  "Oskarn",  "Pyrvel",   "Qorribel", "Runnagh",
    "Sarpenth",  "Tindrasc", "Umbrick",  "Vorlisk",  "Wembrin",  "Xyloth",  "Yastrel",  "Zunmark",  "Alvorrin",
    "Brethmund", "Cindrel",  "Dovrask",  "Embrith",  "Fennoch",  "Glimvar", "Hoskeld",  "Ithrane",  "Jubrel",
    "Karnveld",  "Lenthorn", "Murrask",  "Nolvane",  "Orvenne",  "Plimsk",  "Quorvel",  "Rethmar",  "Stullik",
    "Trevask",   "Ursvale",  "Veddrik",  "Wolmir",   "Xerrow",   "Ylbrand", "Zephrik",  "Ambrosk",  "Belvarn",
    "Chessik",   "Drovell",  "Falquin",  "Grevoss",  "Hulbrin",  "Iskarn",  "Jelvorn",  "Kobrisk",  "Lantrev",
    "Mordrun",   "Nuvrath",  "Orlisk",   "Pemvarn",  "Qualtheb", "Rindvar", "Savrenth", "Tolmiric", "Urvedd",
    "Vaskolm",   "Wendrath", "Yskeld",   "Zorbane",  "Amvelk",
};

// The member's name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(CardName value) { return EnumName(kCardNameNames, value); }

// The member with exactly this name, if any.
inline std::optional<CardName> ParseCardName(std::string_view text) {
  return EnumFromName<CardName>(kCardNameNames, text);
}

}  // namespace chestsim
