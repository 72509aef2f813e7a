// The orders of card names that the per-card families follow, beside the one list in
// card_name.h.
#pragma once

#include <array>
#include <cstddef>

#include "model/cards/card_name.h"

namespace chestsim {

// The card kinds in CardName value order (the list's own order, without Karnveld): the card
// pictures, and the collection's entries that had no stored record.
#define CHESTSIM_CARD_KIND_MEMBER(W) CardName::W,
inline constexpr std::array<CardName, kCardKindCount> kCardKinds{CHESTSIM_CARD_KINDS(CHESTSIM_CARD_KIND_MEMBER)};
#undef CHESTSIM_CARD_KIND_MEMBER

// The card goal order: the goals' texts, counters and bars, and the stored copy counters and
// goal targets ("W" and "WGoal" are read and written in this order).
inline constexpr std::array<CardName, kCardKindCount> kCardGoalOrder = [] {
  using enum CardName;
  return std::array{
      Vaskolm, Savrenth, Rindvar, Urvedd, Tolmiric, Drovell, Falquin, Grevoss, Hulbrin, Iskarn, Jelvorn,
      Kobrisk, Lantrev, Mordrun, Nuvrath, Orlisk, Pemvarn, Tulvane, Pyrvel, Murrask, Wembrin, Frundel,
      Glimvar, Rusvald, Vorlisk, Nivelth, Carvonne, Ulbrisk, Bolvrin, Dathmire, Xyloth, Zunmark, Umbrick,
      Xerrow, Lenthorn, Hoskeld, Lurvash, Qorribel, Veddrik, Zephrik, Zellimar, Ilmarek, Wolmir, Gwillow,
      Fennoch, Ylbrand, Jubrel, Quorvel, Ursvale, Esklar, Yorrun, Rethmar, Orvenne, Zarnith, Prazzle,
      Gorvash, Sarpenth, Brethmund, Trevask, Travolk, Alvorrin, Ithrane, Drumask, Dovrask, Stullik, Morquel,
      Plimsk, Nolvane, Sipplet, Cindrel, Quenmor, Vemdral, Abrentz, Xandrel, Ivrosk, Oskarn, Hembrak,
      Vantrel, Hostrel, Yvrenne, Yastrel, Jaskorn, Tindrasc, Embrith, Jorvane, Olcarth, Quillox, Runnagh,
      Kestrim, Wextor, Felnox, Orrisk, Kelvarn, Lomrick, Nethrin, Belvarn, Chessik, Ambrosk, Qualtheb,
      Wendrath, Yskeld, Zorbane, Amvelk};
}();

// Where Karnveld, which has no goal, stands among the level labels.
inline constexpr std::size_t kKarnveldFieldIndex = 91;

// The card goal order with Karnveld at kKarnveldFieldIndex: the level labels ("WLv").
inline constexpr std::array<CardName, kCardNameNames.size()> kCardFieldOrder = [] {
  std::array<CardName, kCardNameNames.size()> out{};
  for (std::size_t i = 0, g = 0; i < out.size(); ++i) out[i] = i == kKarnveldFieldIndex ? CardName::Karnveld : kCardGoalOrder[g++];
  return out;
}();

// The collection screen's tile order: its tiles ("W") and their handlers.
inline constexpr std::array<CardName, kCardKindCount> kCardTileOrder = [] {
  using enum CardName;
  return std::array{
      Vaskolm, Savrenth, Rindvar, Tolmiric, Urvedd, Pyrvel, Murrask, Qorribel, Frundel, Glimvar, Rusvald,
      Vorlisk, Nivelth, Pemvarn, Carvonne, Ulbrisk, Bolvrin, Xyloth, Zunmark, Yorrun, Xerrow, Lenthorn,
      Belvarn, Lurvash, Wembrin, Veddrik, Umbrick, Dathmire, Ilmarek, Wolmir, Gwillow, Morquel, Ylbrand,
      Tulvane, Sipplet, Brethmund, Esklar, Ivrosk, Rethmar, Hoskeld, Zarnith, Quenmor, Gorvash, Sarpenth,
      Jaskorn, Trevask, Travolk, Nolvane, Amvelk, Yskeld, Zorbane, Wendrath, Ithrane, Iskarn, Quillox,
      Stullik, Nethrin, Kelvarn, Fennoch, Zellimar, Quorvel, Cindrel, Prazzle, Nuvrath, Xandrel, Oskarn,
      Hembrak, Vantrel, Hostrel, Orrisk, Yastrel, Orlisk, Tindrasc, Plimsk, Jorvane, Orvenne, Olcarth,
      Drumask, Kestrim, Runnagh, Lantrev, Drovell, Kobrisk, Felnox, Abrentz, Zephrik, Mordrun, Jubrel,
      Lomrick, Hulbrin, Grevoss, Falquin, Chessik, Ursvale, Embrith, Yvrenne, Vemdral, Jelvorn, Alvorrin,
      Wextor, Qualtheb, Ambrosk, Dovrask};
}();

}  // namespace chestsim
