#include "platform/sdl/card_facts.h"

#include <memory>
#include <vector>

#include "model/cards/card_kinds.h"

namespace chestsim {
namespace {

template <class Kind>
CardFacts Make() {
  const Kind card;
  return CardFacts{card.codename, card.name, card.rarity, card.type, card.cost};
}

const std::vector<CardFacts>& AllFacts() {
  static const std::vector<CardFacts> facts{
    Make<Tulvane>(),
    Make<Orrisk>(),
    Make<Vemdral>(),
    Make<Quillox>(),
    Make<Zarnith>(),
    Make<Hostrel>(),
    Make<Yvrenne>(),
    Make<Drumask>(),
    Make<Felnox>(),
    Make<Gorvash>(),
    Make<Ilmarek>(),
    Make<Jaskorn>(),
    Make<Kelvarn>(),
    Make<Lomrick>(),
    Make<Nethrin>(),
    Make<Olcarth>(),
    Make<Prazzle>(),
    Make<Quenmor>(),
    Make<Rusvald>(),
    Make<Sipplet>(),
    Make<Travolk>(),
    Make<Ulbrisk>(),
    Make<Vantrel>(),
    Make<Wextor>(),
    Make<Xandrel>(),
    Make<Yorrun>(),
    Make<Zellimar>(),
    Make<Abrentz>(),
    Make<Bolvrin>(),
    Make<Carvonne>(),
    Make<Dathmire>(),
    Make<Esklar>(),
    Make<Frundel>(),
    Make<Gwillow>(),
    Make<Hembrak>(),
    Make<Ivrosk>(),
    Make<Jorvane>(),
    Make<Kestrim>(),
    Make<Lurvash>(),
    Make<Morquel>(),
    Make<Nivelth>(),
    Make<Oskarn>(),
    Make<Pyrvel>(),
    Make<Qorribel>(),
    Make<Runnagh>(),
    Make<Sarpenth>(),
    Make<Tindrasc>(),
    Make<Umbrick>(),
    Make<Vorlisk>(),
    Make<Wembrin>(),
    Make<Xyloth>(),
    Make<Yastrel>(),
    Make<Zunmark>(),
    Make<Alvorrin>(),
    Make<Brethmund>(),
    Make<Cindrel>(),
    Make<Dovrask>(),
    Make<Embrith>(),
    Make<Fennoch>(),
    Make<Glimvar>(),
    Make<Hoskeld>(),
    Make<Ithrane>(),
    Make<Jubrel>(),
    Make<Lenthorn>(),
    Make<Murrask>(),
    Make<Nolvane>(),
    Make<Orvenne>(),
    Make<Plimsk>(),
    Make<Quorvel>(),
    Make<Rethmar>(),
    Make<Stullik>(),
    Make<Trevask>(),
    Make<Ursvale>(),
    Make<Veddrik>(),
    Make<Wolmir>(),
    Make<Xerrow>(),
    Make<Ylbrand>(),
    Make<Zephrik>(),
    Make<Ambrosk>(),
    Make<Belvarn>(),
    Make<Chessik>(),
    Make<Drovell>(),
    Make<Falquin>(),
    Make<Grevoss>(),
    Make<Hulbrin>(),
    Make<Iskarn>(),
    Make<Jelvorn>(),
    Make<Kobrisk>(),
    Make<Lantrev>(),
    Make<Mordrun>(),
    Make<Nuvrath>(),
    Make<Orlisk>(),
    Make<Pemvarn>(),
    Make<Qualtheb>(),
    Make<Rindvar>(),
    Make<Savrenth>(),
    Make<Tolmiric>(),
    Make<Urvedd>(),
    Make<Vaskolm>(),
    Make<Wendrath>(),
    Make<Yskeld>(),
    Make<Zorbane>(),
    Make<Amvelk>(),
  };
  return facts;
}

}  // namespace

const CardFacts* FindCardFacts(std::string_view word) {
  for (const auto& f : AllFacts()) {
    if (f.word == word) return &f;
  }
  return nullptr;
}

const std::vector<CardFacts>& CardFactsList() { return AllFacts(); }

}  // namespace chestsim
