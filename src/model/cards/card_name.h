// CardName: the 104 card names, and the one list of them that every per-card family expands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/cards/enum_names.h"

// Every card name in CardName value order. KIND(W) is a card kind that is only its data;
// OWN(W) a card kind with a rule of its own, declared in model/cards/<w>.h; NAME(W) a name
// without a card kind (Karnveld, value 63). The word W is at once the CardName member, the class
// of its kind, its stored keys and the stem of every element name of its kind.
#define CHESTSIM_CARD_LIST(KIND, OWN, NAME) \
  KIND(Tulvane) KIND(Orrisk) KIND(Vemdral) KIND(Quillox) KIND(Zarnith) KIND(Hostrel) OWN(Yvrenne) \
  KIND(Drumask) KIND(Felnox) KIND(Gorvash) KIND(Ilmarek) KIND(Jaskorn) KIND(Kelvarn) KIND(Lomrick) \
  KIND(Nethrin) KIND(Olcarth) OWN(Prazzle) KIND(Quenmor) KIND(Rusvald) KIND(Sipplet) KIND(Travolk) \
  KIND(Ulbrisk) KIND(Vantrel) OWN(Wextor) KIND(Xandrel) KIND(Yorrun) KIND(Zellimar) KIND(Abrentz) \
  KIND(Bolvrin) KIND(Carvonne) KIND(Dathmire) KIND(Esklar) KIND(Frundel) KIND(Gwillow) \
  KIND(Hembrak) KIND(Ivrosk) KIND(Jorvane) KIND(Kestrim) KIND(Lurvash) KIND(Morquel) KIND(Nivelth) \
  KIND(Oskarn) KIND(Pyrvel) KIND(Qorribel) KIND(Runnagh) KIND(Sarpenth) KIND(Tindrasc) \
  KIND(Umbrick) KIND(Vorlisk) KIND(Wembrin) KIND(Xyloth) KIND(Yastrel) KIND(Zunmark) OWN(Alvorrin) \
  KIND(Brethmund) KIND(Cindrel) KIND(Dovrask) KIND(Embrith) KIND(Fennoch) KIND(Glimvar) \
  KIND(Hoskeld) KIND(Ithrane) OWN(Jubrel) NAME(Karnveld) KIND(Lenthorn) KIND(Murrask) KIND(Nolvane) \
  OWN(Orvenne) KIND(Plimsk) KIND(Quorvel) OWN(Rethmar) KIND(Stullik) KIND(Trevask) KIND(Ursvale) \
  KIND(Veddrik) KIND(Wolmir) KIND(Xerrow) KIND(Ylbrand) KIND(Zephrik) KIND(Ambrosk) OWN(Belvarn) \
  KIND(Chessik) KIND(Drovell) KIND(Falquin) KIND(Grevoss) KIND(Hulbrin) KIND(Iskarn) KIND(Jelvorn) \
  KIND(Kobrisk) KIND(Lantrev) KIND(Mordrun) KIND(Nuvrath) KIND(Orlisk) KIND(Pemvarn) KIND(Qualtheb) \
  KIND(Rindvar) KIND(Savrenth) KIND(Tolmiric) KIND(Urvedd) KIND(Vaskolm) KIND(Wendrath) \
  KIND(Yskeld) KIND(Zorbane) KIND(Amvelk)

// Every card name: KIND(W) for a card kind, NAME(W) for Karnveld.
#define CHESTSIM_CARD_NAMES(KIND, NAME) CHESTSIM_CARD_LIST(KIND, KIND, NAME)

// The 103 card kinds alone, in the same order.
#define CHESTSIM_CARD_KINDS(KIND) CHESTSIM_CARD_NAMES(KIND, CHESTSIM_CARD_NO_KIND)
#define CHESTSIM_CARD_NO_KIND(W)

namespace chestsim {

#define CHESTSIM_CARD_MEMBER(W) W,
enum class CardName : std::int32_t { CHESTSIM_CARD_NAMES(CHESTSIM_CARD_MEMBER, CHESTSIM_CARD_MEMBER) };
#undef CHESTSIM_CARD_MEMBER
static_assert(static_cast<std::int32_t>(CardName::Karnveld) == 63);

// Member names, by value; the text that reaches the screen, resource paths and stored records.
#define CHESTSIM_CARD_WORD(W) #W,
inline constexpr std::array<std::string_view, 104> kCardNameNames{CHESTSIM_CARD_NAMES(CHESTSIM_CARD_WORD, CHESTSIM_CARD_WORD)};
#undef CHESTSIM_CARD_WORD

inline constexpr std::int32_t kCardNameCount = static_cast<std::int32_t>(kCardNameNames.size());
// The card kinds: every name but Karnveld.
inline constexpr std::size_t kCardKindCount = 103;

// The member's name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(CardName value) { return EnumName(kCardNameNames, value); }

// The member with exactly this name, if any.
inline std::optional<CardName> ParseCardName(std::string_view text) {
  return EnumFromName<CardName>(kCardNameNames, text);
}

}  // namespace chestsim
