// The card kinds in the orders that the main scene's families of card elements follow.
//
// X-macro lists: each expands X(Word) once per card word, in order. The word is at once the
// CardName member, the inventory's copy counter and the stem of every element name of its kind.
#pragma once

// The inventory's per-kind field order without Karnveld: the card goals, their texts, counters
// and bars.
#define CHESTSIM_CARD_GOAL_WORDS(X) \
  X(Vaskolm) X(Savrenth) X(Rindvar) X(Urvedd) X(Tolmiric) X(Drovell) X(Falquin) X(Grevoss) \
  X(Hulbrin) X(Iskarn) X(Jelvorn) X(Kobrisk) X(Lantrev) X(Mordrun) X(Nuvrath) X(Orlisk) \
  X(Pemvarn) X(Tulvane) X(Pyrvel) X(Murrask) X(Wembrin) X(Frundel) X(Glimvar) X(Rusvald) \
  X(Vorlisk) X(Nivelth) X(Carvonne) X(Ulbrisk) X(Bolvrin) X(Dathmire) X(Xyloth) X(Zunmark) \
  X(Umbrick) X(Xerrow) X(Lenthorn) X(Hoskeld) X(Lurvash) X(Qorribel) X(Veddrik) X(Zephrik) \
  X(Zellimar) X(Ilmarek) X(Wolmir) X(Gwillow) X(Fennoch) X(Ylbrand) X(Jubrel) X(Quorvel) \
  X(Ursvale) X(Esklar) X(Yorrun) X(Rethmar) X(Orvenne) X(Zarnith) X(Prazzle) X(Gorvash) \
  X(Sarpenth) X(Brethmund) X(Trevask) X(Travolk) X(Alvorrin) X(Ithrane) X(Drumask) X(Dovrask) \
  X(Stullik) X(Morquel) X(Plimsk) X(Nolvane) X(Sipplet) X(Cindrel) X(Quenmor) X(Vemdral) \
  X(Abrentz) X(Xandrel) X(Ivrosk) X(Oskarn) X(Hembrak) X(Vantrel) X(Hostrel) X(Yvrenne) \
  X(Yastrel) X(Jaskorn) X(Tindrasc) X(Embrith) X(Jorvane) X(Olcarth) X(Quillox) X(Runnagh) \
  X(Kestrim) X(Wextor) X(Felnox) X(Orrisk) X(Kelvarn) X(Lomrick) X(Nethrin) X(Belvarn) \
  X(Chessik) X(Ambrosk) X(Qualtheb) X(Wendrath) X(Yskeld) X(Zorbane) X(Amvelk) \

// The card tiles of the collection screen, in their declared order.
#define CHESTSIM_CARD_TILE_WORDS(X) \
  X(Vaskolm) X(Savrenth) X(Rindvar) X(Tolmiric) X(Urvedd) X(Pyrvel) X(Murrask) X(Qorribel) \
  X(Frundel) X(Glimvar) X(Rusvald) X(Vorlisk) X(Nivelth) X(Pemvarn) X(Carvonne) X(Ulbrisk) \
  X(Bolvrin) X(Xyloth) X(Zunmark) X(Yorrun) X(Xerrow) X(Lenthorn) X(Belvarn) X(Lurvash) \
  X(Wembrin) X(Veddrik) X(Umbrick) X(Dathmire) X(Ilmarek) X(Wolmir) X(Gwillow) X(Morquel) \
  X(Ylbrand) X(Tulvane) X(Sipplet) X(Brethmund) X(Esklar) X(Ivrosk) X(Rethmar) X(Hoskeld) \
  X(Zarnith) X(Quenmor) X(Gorvash) X(Sarpenth) X(Jaskorn) X(Trevask) X(Travolk) X(Nolvane) \
  X(Amvelk) X(Yskeld) X(Zorbane) X(Wendrath) X(Ithrane) X(Iskarn) X(Quillox) X(Stullik) \
  X(Nethrin) X(Kelvarn) X(Fennoch) X(Zellimar) X(Quorvel) X(Cindrel) X(Prazzle) X(Nuvrath) \
  X(Xandrel) X(Oskarn) X(Hembrak) X(Vantrel) X(Hostrel) X(Orrisk) X(Yastrel) X(Orlisk) \
  X(Tindrasc) X(Plimsk) X(Jorvane) X(Orvenne) X(Olcarth) X(Drumask) X(Kestrim) X(Runnagh) \
  X(Lantrev) X(Drovell) X(Kobrisk) X(Felnox) X(Abrentz) X(Zephrik) X(Mordrun) X(Jubrel) \
  X(Lomrick) X(Hulbrin) X(Grevoss) X(Falquin) X(Chessik) X(Ursvale) X(Embrith) X(Yvrenne) \
  X(Vemdral) X(Jelvorn) X(Alvorrin) X(Wextor) X(Qualtheb) X(Ambrosk) X(Dovrask) 
