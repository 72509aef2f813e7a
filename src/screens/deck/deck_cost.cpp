/*
 * Looks up the deck cost of a card by its word, scanning a constant table from the front. The
 * battle deck code adds the row's cost to a slot's counter on a put and subtracts it on a removal,
 * so both must read the same table for the sum to return to its earlier value. The row's card also
 * tells the put which inventory entry supplies the level label. Nothing here changes at run time,
 * so lookups can come in any order.
 */
#include "screens/deck/deck_cost.h"

#include <array>
#include <stdexcept>
#include <string>

namespace chestsim {

namespace {

// In the order the lookup compares them (the card goal order); one row per card kind.
constexpr std::array<DeckCostRow, 103> kDeckCosts{{
    {CardName::Vaskolm, 4},  {CardName::Savrenth, 3},  {CardName::Rindvar, 1},  {CardName::Urvedd, 3},
    {CardName::Tolmiric, 4}, {CardName::Drovell, 3},   {CardName::Falquin, 5},  {CardName::Grevoss, 5},
    {CardName::Hulbrin, 3},  {CardName::Iskarn, 4},    {CardName::Jelvorn, 4},  {CardName::Kobrisk, 6},
    {CardName::Lantrev, 5},  {CardName::Mordrun, 5},   {CardName::Nuvrath, 7},  {CardName::Orlisk, 2},
    {CardName::Pemvarn, 2},  {CardName::Tulvane, 2},   {CardName::Pyrvel, 3},   {CardName::Murrask, 3},
    {CardName::Wembrin, 2},  {CardName::Frundel, 3},   {CardName::Glimvar, 4},  {CardName::Rusvald, 4},
    {CardName::Vorlisk, 4},  {CardName::Nivelth, 5},   {CardName::Carvonne, 3}, {CardName::Ulbrisk, 4},
    {CardName::Bolvrin, 5},  {CardName::Dathmire, 5},  {CardName::Xyloth, 2},   {CardName::Zunmark, 2},
    {CardName::Umbrick, 4},  {CardName::Xerrow, 5},    {CardName::Lenthorn, 3}, {CardName::Hoskeld, 6},
    {CardName::Lurvash, 1},  {CardName::Qorribel, 3},  {CardName::Veddrik, 3},  {CardName::Zephrik, 4},
    {CardName::Zellimar, 5}, {CardName::Ilmarek, 6},   {CardName::Wolmir, 3},   {CardName::Gwillow, 5},
    {CardName::Fennoch, 6},  {CardName::Ylbrand, 7},   {CardName::Jubrel, 2},   {CardName::Quorvel, 6},
    {CardName::Ursvale, 4},  {CardName::Esklar, 5},    {CardName::Yorrun, 4},   {CardName::Rethmar, 5},
    {CardName::Orvenne, 4},  {CardName::Zarnith, 7},   {CardName::Prazzle, 4},  {CardName::Gorvash, 7},
    {CardName::Sarpenth, 1}, {CardName::Brethmund, 2}, {CardName::Trevask, 4},  {CardName::Travolk, 5},
    {CardName::Alvorrin, 1}, {CardName::Ithrane, 4},   {CardName::Drumask, 3},  {CardName::Dovrask, 5},
    {CardName::Stullik, 4},  {CardName::Morquel, 4},   {CardName::Plimsk, 6},   {CardName::Nolvane, 3},
    {CardName::Sipplet, 8},  {CardName::Cindrel, 2},   {CardName::Quenmor, 3},  {CardName::Vemdral, 6},
    {CardName::Abrentz, 6},  {CardName::Xandrel, 6},   {CardName::Ivrosk, 3},   {CardName::Oskarn, 9},
    {CardName::Hembrak, 3},  {CardName::Vantrel, 4},   {CardName::Hostrel, 3},  {CardName::Yvrenne, 4},
    {CardName::Yastrel, 1},  {CardName::Jaskorn, 2},   {CardName::Tindrasc, 2}, {CardName::Embrith, 3},
    {CardName::Jorvane, 5},  {CardName::Olcarth, 4},   {CardName::Quillox, 4},  {CardName::Runnagh, 3},
    {CardName::Kestrim, 3},  {CardName::Wextor, 5},    {CardName::Felnox, 3},   {CardName::Orrisk, 7},
    {CardName::Kelvarn, 4},  {CardName::Lomrick, 5},   {CardName::Nethrin, 3},  {CardName::Belvarn, 4},
    {CardName::Chessik, 4},  {CardName::Ambrosk, 3},   {CardName::Qualtheb, 3}, {CardName::Wendrath, 4},
    {CardName::Yskeld, 1},   {CardName::Zorbane, 4},   {CardName::Amvelk, 8},
}};

}  // namespace

// The returned reference points into the static table and stays valid for the whole run. The scan
// is linear over 103 rows, which suits its use of one lookup per deck edit.
const DeckCostRow& DeckCost(std::string_view codename) {
  for (const DeckCostRow& row : kDeckCosts) {
    // Compares whole words and stops at the first match, so a second row for the same card would
    // never be reached. The word of CardName::Rindvar fails on the first two rows and matches the
    // third, cost 1.
    if (ToString(row.card) == codename) return row;
  }
  // Both deck edits call this before they touch the slot picture or the counters, so a throw
  // leaves the slot as it was. The view is copied into a string because it cannot be appended to
  // the literal directly.
  throw std::out_of_range("no deck cost for card " + std::string(codename));
}

}  // namespace chestsim
