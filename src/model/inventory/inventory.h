// Inventory: the player's whole persistent state.
//
// The collection (one card per CardName member), experience, currencies, the per-chest bonuses,
// a goal target and a copy counter per card kind, the battle-deck slot fields and the
// rate-the-app flag. Construction loads everything from a PreferenceStore; Write stores it all
// back into the same store. Other code reads and changes the public fields and the cards
// directly and calls Write before its handler returns; the inventory tracks no changes.
//
// Stored form: the string "cards" holds one record "Name!owned!level!spares;" per collection
// entry in the collection's order; every other stored field lives under its own name. Card
// stats are never stored: the load rebuilds them by replaying the card's level steps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/cards/card.h"
#include "model/cards/card_name.h"
#include "model/cards/ordered_map.h"

namespace chestsim {

class PreferenceStore;

class Inventory {
 public:
  // Loads the inventory from `store`, which must outlive it; Write saves into the same store.
  explicit Inventory(PreferenceStore& store);

  Inventory(Inventory&&) noexcept = default;
  Inventory& operator=(Inventory&&) noexcept = default;
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;
  ~Inventory() = default;

  // Goal target per card kind: copies to collect for the next payment of its card goal.
  // The pair of Karnveld (a name without a card kind) is never stored nor used and stays 0.
  std::int32_t VaskolmGoal = 5;
  std::int32_t SavrenthGoal = 5;
  std::int32_t RindvarGoal = 5;
  std::int32_t UrveddGoal = 5;
  std::int32_t TolmiricGoal = 5;
  std::int32_t DrovellGoal = 5;
  std::int32_t FalquinGoal = 5;
  std::int32_t GrevossGoal = 5;
  std::int32_t HulbrinGoal = 5;
  std::int32_t IskarnGoal = 5;
  std::int32_t JelvornGoal = 5;
  std::int32_t KobriskGoal = 5;
  std::int32_t LantrevGoal = 5;
  std::int32_t MordrunGoal = 5;
  std::int32_t NuvrathGoal = 5;
  std::int32_t OrliskGoal = 5;
  std::int32_t PemvarnGoal = 5;
  std::int32_t TulvaneGoal = 5;
  std::int32_t PyrvelGoal = 5;
  std::int32_t MurraskGoal = 5;
  std::int32_t WembrinGoal = 5;
  std::int32_t FrundelGoal = 5;
  std::int32_t GlimvarGoal = 5;
  std::int32_t RusvaldGoal = 5;
  std::int32_t VorliskGoal = 5;
  std::int32_t NivelthGoal = 5;
  std::int32_t CarvonneGoal = 5;
  std::int32_t UlbriskGoal = 5;
  std::int32_t BolvrinGoal = 5;
  std::int32_t DathmireGoal = 5;
  std::int32_t XylothGoal = 5;
  std::int32_t ZunmarkGoal = 5;
  std::int32_t UmbrickGoal = 5;
  std::int32_t XerrowGoal = 5;
  std::int32_t LenthornGoal = 5;
  std::int32_t HoskeldGoal = 5;
  std::int32_t LurvashGoal = 5;
  std::int32_t QorribelGoal = 5;
  std::int32_t VeddrikGoal = 5;
  std::int32_t ZephrikGoal = 5;
  std::int32_t ZellimarGoal = 5;
  std::int32_t IlmarekGoal = 5;
  std::int32_t WolmirGoal = 5;
  std::int32_t GwillowGoal = 5;
  std::int32_t FennochGoal = 5;
  std::int32_t YlbrandGoal = 5;
  std::int32_t JubrelGoal = 5;
  std::int32_t QuorvelGoal = 5;
  std::int32_t UrsvaleGoal = 5;
  std::int32_t EsklarGoal = 5;
  std::int32_t YorrunGoal = 5;
  std::int32_t RethmarGoal = 5;
  std::int32_t OrvenneGoal = 5;
  std::int32_t ZarnithGoal = 5;
  std::int32_t PrazzleGoal = 5;
  std::int32_t GorvashGoal = 5;
  std::int32_t SarpenthGoal = 5;
  std::int32_t BrethmundGoal = 5;
  std::int32_t TrevaskGoal = 5;
  std::int32_t TravolkGoal = 5;
  std::int32_t AlvorrinGoal = 5;
  std::int32_t IthraneGoal = 5;
  std::int32_t DrumaskGoal = 5;
  std::int32_t DovraskGoal = 5;
  std::int32_t StullikGoal = 5;
  std::int32_t MorquelGoal = 5;
  std::int32_t PlimskGoal = 5;
  std::int32_t NolvaneGoal = 5;
  std::int32_t SippletGoal = 5;
  std::int32_t CindrelGoal = 5;
  std::int32_t QuenmorGoal = 5;
  std::int32_t VemdralGoal = 5;
  std::int32_t AbrentzGoal = 5;
  std::int32_t XandrelGoal = 5;
  std::int32_t IvroskGoal = 5;
  std::int32_t OskarnGoal = 5;
  std::int32_t HembrakGoal = 5;
  std::int32_t VantrelGoal = 5;
  std::int32_t HostrelGoal = 5;
  std::int32_t YvrenneGoal = 5;
  std::int32_t YastrelGoal = 5;
  std::int32_t JaskornGoal = 5;
  std::int32_t TindrascGoal = 5;
  std::int32_t EmbrithGoal = 5;
  std::int32_t JorvaneGoal = 5;
  std::int32_t OlcarthGoal = 5;
  std::int32_t QuilloxGoal = 5;
  std::int32_t RunnaghGoal = 5;
  std::int32_t KestrimGoal = 5;
  std::int32_t WextorGoal = 5;
  std::int32_t FelnoxGoal = 5;
  std::int32_t KarnveldGoal = 0;  // never stored or used
  std::int32_t OrriskGoal = 5;
  std::int32_t KelvarnGoal = 5;
  std::int32_t LomrickGoal = 5;
  std::int32_t NethrinGoal = 5;
  std::int32_t BelvarnGoal = 5;
  std::int32_t ChessikGoal = 5;
  std::int32_t AmbroskGoal = 5;
  std::int32_t QualthebGoal = 5;
  std::int32_t WendrathGoal = 5;
  std::int32_t YskeldGoal = 5;
  std::int32_t ZorbaneGoal = 5;
  std::int32_t AmvelkGoal = 5;

  // Copies received per card kind (the progress of its card goal).
  std::int32_t Vaskolm = 0;
  std::int32_t Savrenth = 0;
  std::int32_t Rindvar = 0;
  std::int32_t Urvedd = 0;
  std::int32_t Tolmiric = 0;
  std::int32_t Drovell = 0;
  std::int32_t Falquin = 0;
  std::int32_t Grevoss = 0;
  std::int32_t Hulbrin = 0;
  std::int32_t Iskarn = 0;
  std::int32_t Jelvorn = 0;
  std::int32_t Kobrisk = 0;
  std::int32_t Lantrev = 0;
  std::int32_t Mordrun = 0;
  std::int32_t Nuvrath = 0;
  std::int32_t Orlisk = 0;
  std::int32_t Pemvarn = 0;
  std::int32_t Tulvane = 0;
  std::int32_t Pyrvel = 0;
  std::int32_t Murrask = 0;
  std::int32_t Wembrin = 0;
  std::int32_t Frundel = 0;
  std::int32_t Glimvar = 0;
  std::int32_t Rusvald = 0;
  std::int32_t Vorlisk = 0;
  std::int32_t Nivelth = 0;
  std::int32_t Carvonne = 0;
  std::int32_t Ulbrisk = 0;
  std::int32_t Bolvrin = 0;
  std::int32_t Dathmire = 0;
  std::int32_t Xyloth = 0;
  std::int32_t Zunmark = 0;
  std::int32_t Umbrick = 0;
  std::int32_t Xerrow = 0;
  std::int32_t Lenthorn = 0;
  std::int32_t Hoskeld = 0;
  std::int32_t Lurvash = 0;
  std::int32_t Qorribel = 0;
  std::int32_t Veddrik = 0;
  std::int32_t Zephrik = 0;
  std::int32_t Zellimar = 0;
  std::int32_t Ilmarek = 0;
  std::int32_t Wolmir = 0;
  std::int32_t Gwillow = 0;
  std::int32_t Fennoch = 0;
  std::int32_t Ylbrand = 0;
  std::int32_t Jubrel = 0;
  std::int32_t Quorvel = 0;
  std::int32_t Ursvale = 0;
  std::int32_t Esklar = 0;
  std::int32_t Yorrun = 0;
  std::int32_t Rethmar = 0;
  std::int32_t Orvenne = 0;
  std::int32_t Zarnith = 0;
  std::int32_t Prazzle = 0;
  std::int32_t Gorvash = 0;
  std::int32_t Sarpenth = 0;
  std::int32_t Brethmund = 0;
  std::int32_t Trevask = 0;
  std::int32_t Travolk = 0;
  std::int32_t Alvorrin = 0;
  std::int32_t Ithrane = 0;
  std::int32_t Drumask = 0;
  std::int32_t Dovrask = 0;
  std::int32_t Stullik = 0;
  std::int32_t Morquel = 0;
  std::int32_t Plimsk = 0;
  std::int32_t Nolvane = 0;
  std::int32_t Sipplet = 0;
  std::int32_t Cindrel = 0;
  std::int32_t Quenmor = 0;
  std::int32_t Vemdral = 0;
  std::int32_t Abrentz = 0;
  std::int32_t Xandrel = 0;
  std::int32_t Ivrosk = 0;
  std::int32_t Oskarn = 0;
  std::int32_t Hembrak = 0;
  std::int32_t Vantrel = 0;
  std::int32_t Hostrel = 0;
  std::int32_t Yvrenne = 0;
  std::int32_t Yastrel = 0;
  std::int32_t Jaskorn = 0;
  std::int32_t Tindrasc = 0;
  std::int32_t Embrith = 0;
  std::int32_t Jorvane = 0;
  std::int32_t Olcarth = 0;
  std::int32_t Quillox = 0;
  std::int32_t Runnagh = 0;
  std::int32_t Kestrim = 0;
  std::int32_t Wextor = 0;
  std::int32_t Felnox = 0;
  std::int32_t Karnveld = 0;  // never stored or used
  std::int32_t Orrisk = 0;
  std::int32_t Kelvarn = 0;
  std::int32_t Lomrick = 0;
  std::int32_t Nethrin = 0;
  std::int32_t Belvarn = 0;
  std::int32_t Chessik = 0;
  std::int32_t Ambrosk = 0;
  std::int32_t Qualtheb = 0;
  std::int32_t Wendrath = 0;
  std::int32_t Yskeld = 0;
  std::int32_t Zorbane = 0;
  std::int32_t Amvelk = 0;

  // Stored and restored; read by nothing else.
  float AvgElixir = 0.0f;
  // Cost of the card in battle-deck slot 1 to 8; 0 while the slot is empty.
  float DeckElixir1 = 0.0f;
  float DeckElixir2 = 0.0f;
  float DeckElixir3 = 0.0f;
  float DeckElixir4 = 0.0f;
  float DeckElixir5 = 0.0f;
  float DeckElixir6 = 0.0f;
  float DeckElixir7 = 0.0f;
  float DeckElixir8 = 0.0f;
  // 1 while battle-deck slot 1 to 8 holds a card, 0 while it is empty.
  float Deckd1 = 0.0f;
  float Deckd2 = 0.0f;
  float Deckd3 = 0.0f;
  float Deckd4 = 0.0f;
  float Deckd5 = 0.0f;
  float Deckd6 = 0.0f;
  float Deckd7 = 0.0f;
  float Deckd8 = 0.0f;
  // 1 once the rate-the-app button has paid its one-off reward.
  std::int32_t ReviewClickedOnce = 0;
  std::int32_t exp = 0;
  std::int32_t gold = 0;
  std::int32_t gem = 0;
  std::int32_t trophy = 0;
  std::int32_t elixir = 0;
  // Stored and restored; read by nothing else.
  std::int32_t goldMultiply = 0;
  std::int32_t expMultiply = 0;
  // Added for every chest opened through a chest-kind button.
  std::int32_t elixirExtra = 0;
  std::int32_t goldExtra = 0;
  std::int32_t gemExtra = 0;
  std::int32_t expExtra = 0;
  std::int32_t trophyExtra = 0;
  // The collection: exactly one card per CardName member, in stored order, then the members
  // that had no record in ascending value order. The entry under Karnveld holds a Zephrik.
  OrderedMap<CardName, std::unique_ptr<Card>> cards;

  // Stores the collection and the 236 other stored fields. Issues no commit of the store.
  void Write();

  // The Player Level; `mod` receives the experience gained within that level.
  std::int32_t Lv(std::int32_t& mod) const noexcept;
  // The arena index, 0 to 23; `trophys` receives the trophy threshold of the next arena.
  std::int32_t Arena(std::int32_t& trophys) const noexcept;
  // The name of an arena; every index outside 0 to 22 gives the name of the top arena.
  static std::string ArenaName(std::int32_t arena);

 private:
  // Trophy threshold of arena 0 to 22 (the count that leads on to the next arena).
  static std::int32_t trophies(std::int32_t arena) noexcept;

  void LoadCards(std::string_view records);
  // The record list of the collection, as Write stores it under "cards".
  [[nodiscard]] std::string CardRecords() const;

  PreferenceStore* store_;
};

}  // namespace chestsim
