// The whole catalogue: every card kind's identity, and that replaying the level step from level 1
// (as the inventory's load does) gives the same card as permitted upgrades made one at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "model/cards/card_kinds.h"

namespace chestsim {
namespace {

// Gives all card classes a creator of one signature, so that a plain function pointer can stand in
// a table row whatever class it builds.
template <class T>
std::unique_ptr<Card> Make() {
  // The new object is owned by the returned pointer, which converts here from the concrete class
  // to Card. Callers see the card through the base class alone.
  return std::make_unique<T>();
}

// One row of expected identity. The class named in Make and the enum member are written
// separately, so a row that pairs a member with the wrong class shows up as a wrong name in the
// identity test.
struct Kind {
  CardName member;
  // A creator instead of a finished card: levelling changes a card in place, and the replay test
  // needs a fresh one for every level it compares.
  std::unique_ptr<Card> (*make)();
  // Also decides how far the replay test goes, since the maximum level depends on rarity: 13 for
  // common cards but 5 for legendary ones.
  Rarity rarity;
  CardType type;
  // The cost at level 1, as the card comes from its constructor.
  std::int32_t cost;
};

// Every CardName member but Karnveld, in value order.
const Kind kKinds[] = {
    {CardName::Tulvane, Make<Tulvane>, Rarity::Epic, CardType::Spell, 2},
    {CardName::Orrisk, Make<Orrisk>, Rarity::Legendary, CardType::Troop, 7},
    {CardName::Vemdral, Make<Vemdral>, Rarity::Legendary, CardType::Troop, 6},
    {CardName::Quillox, Make<Quillox>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Zarnith, Make<Zarnith>, Rarity::Epic, CardType::Troop, 7},
    {CardName::Hostrel, Make<Hostrel>, Rarity::Legendary, CardType::Troop, 3},
    {CardName::Yvrenne, Make<Yvrenne>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Drumask, Make<Drumask>, Rarity::Legendary, CardType::Troop, 3},
    {CardName::Felnox, Make<Felnox>, Rarity::Legendary, CardType::Troop, 3},
    {CardName::Gorvash, Make<Gorvash>, Rarity::Legendary, CardType::Troop, 7},
    {CardName::Ilmarek, Make<Ilmarek>, Rarity::Epic, CardType::Troop, 6},
    {CardName::Jaskorn, Make<Jaskorn>, Rarity::Common, CardType::Troop, 2},
    {CardName::Kelvarn, Make<Kelvarn>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Lomrick, Make<Lomrick>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Nethrin, Make<Nethrin>, Rarity::Common, CardType::Troop, 3},
    {CardName::Olcarth, Make<Olcarth>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Prazzle, Make<Prazzle>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Quenmor, Make<Quenmor>, Rarity::Legendary, CardType::Troop, 3},
    {CardName::Rusvald, Make<Rusvald>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Sipplet, Make<Sipplet>, Rarity::Epic, CardType::Troop, 8},
    {CardName::Travolk, Make<Travolk>, Rarity::Rare, CardType::Troop, 5},
    {CardName::Ulbrisk, Make<Ulbrisk>, Rarity::Epic, CardType::Troop, 4},
    {CardName::Vantrel, Make<Vantrel>, Rarity::Epic, CardType::Troop, 4},
    {CardName::Wextor, Make<Wextor>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Xandrel, Make<Xandrel>, Rarity::Common, CardType::Troop, 6},
    {CardName::Yorrun, Make<Yorrun>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Zellimar, Make<Zellimar>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Abrentz, Make<Abrentz>, Rarity::Common, CardType::Troop, 6},
    {CardName::Bolvrin, Make<Bolvrin>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Carvonne, Make<Carvonne>, Rarity::Epic, CardType::Troop, 3},
    {CardName::Dathmire, Make<Dathmire>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Esklar, Make<Esklar>, Rarity::Common, CardType::Troop, 5},
    {CardName::Frundel, Make<Frundel>, Rarity::Common, CardType::Troop, 3},
    {CardName::Gwillow, Make<Gwillow>, Rarity::Common, CardType::Troop, 5},
    {CardName::Hembrak, Make<Hembrak>, Rarity::Epic, CardType::Troop, 3},
    {CardName::Ivrosk, Make<Ivrosk>, Rarity::Rare, CardType::Troop, 3},
    {CardName::Jorvane, Make<Jorvane>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Kestrim, Make<Kestrim>, Rarity::Rare, CardType::Troop, 3},
    {CardName::Lurvash, Make<Lurvash>, Rarity::Common, CardType::Troop, 1},
    {CardName::Morquel, Make<Morquel>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Nivelth, Make<Nivelth>, Rarity::Rare, CardType::Troop, 5},
    {CardName::Oskarn, Make<Oskarn>, Rarity::Rare, CardType::Troop, 9},
    {CardName::Pyrvel, Make<Pyrvel>, Rarity::Common, CardType::Troop, 3},
    {CardName::Qorribel, Make<Qorribel>, Rarity::Common, CardType::Troop, 3},
    {CardName::Runnagh, Make<Runnagh>, Rarity::Common, CardType::Troop, 3},
    {CardName::Sarpenth, Make<Sarpenth>, Rarity::Common, CardType::Troop, 2},
    {CardName::Tindrasc, Make<Tindrasc>, Rarity::Rare, CardType::Troop, 2},
    {CardName::Umbrick, Make<Umbrick>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Vorlisk, Make<Vorlisk>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Wembrin, Make<Wembrin>, Rarity::Common, CardType::Troop, 3},
    {CardName::Xyloth, Make<Xyloth>, Rarity::Common, CardType::Troop, 2},
    {CardName::Yastrel, Make<Yastrel>, Rarity::Common, CardType::Troop, 1},
    {CardName::Zunmark, Make<Zunmark>, Rarity::Common, CardType::Troop, 2},
    {CardName::Alvorrin, Make<Alvorrin>, Rarity::Epic, CardType::Spell, 1},
    {CardName::Brethmund, Make<Brethmund>, Rarity::Common, CardType::Spell, 2},
    {CardName::Cindrel, Make<Cindrel>, Rarity::Legendary, CardType::Spell, 2},
    {CardName::Dovrask, Make<Dovrask>, Rarity::Legendary, CardType::Spell, 5},
    {CardName::Embrith, Make<Embrith>, Rarity::Epic, CardType::Spell, 3},
    {CardName::Fennoch, Make<Fennoch>, Rarity::Rare, CardType::Spell, 6},
    {CardName::Glimvar, Make<Glimvar>, Rarity::Rare, CardType::Spell, 4},
    {CardName::Hoskeld, Make<Hoskeld>, Rarity::Epic, CardType::Spell, 6},
    {CardName::Ithrane, Make<Ithrane>, Rarity::Epic, CardType::Spell, 4},
    {CardName::Jubrel, Make<Jubrel>, Rarity::Epic, CardType::Spell, 2},
    {CardName::Lenthorn, Make<Lenthorn>, Rarity::Epic, CardType::Spell, 3},
    {CardName::Murrask, Make<Murrask>, Rarity::Common, CardType::Spell, 3},
    {CardName::Nolvane, Make<Nolvane>, Rarity::Epic, CardType::Spell, 3},
    {CardName::Orvenne, Make<Orvenne>, Rarity::Epic, CardType::Spell, 4},
    {CardName::Plimsk, Make<Plimsk>, Rarity::Rare, CardType::Building, 6},
    {CardName::Quorvel, Make<Quorvel>, Rarity::Epic, CardType::Building, 6},
    {CardName::Rethmar, Make<Rethmar>, Rarity::Rare, CardType::Troop, 5},
    {CardName::Stullik, Make<Stullik>, Rarity::Common, CardType::Building, 4},
    {CardName::Trevask, Make<Trevask>, Rarity::Rare, CardType::Building, 4},
    {CardName::Ursvale, Make<Ursvale>, Rarity::Common, CardType::Building, 4},
    {CardName::Veddrik, Make<Veddrik>, Rarity::Rare, CardType::Building, 3},
    {CardName::Wolmir, Make<Wolmir>, Rarity::Common, CardType::Building, 3},
    {CardName::Xerrow, Make<Xerrow>, Rarity::Rare, CardType::Building, 5},
    {CardName::Ylbrand, Make<Ylbrand>, Rarity::Rare, CardType::Building, 7},
    {CardName::Zephrik, Make<Zephrik>, Rarity::Rare, CardType::Building, 5},
    {CardName::Ambrosk, Make<Ambrosk>, Rarity::Legendary, CardType::Troop, 3},
    {CardName::Belvarn, Make<Belvarn>, Rarity::Epic, CardType::Troop, 4},
    {CardName::Chessik, Make<Chessik>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Drovell, Make<Drovell>, Rarity::Rare, CardType::Spell, 3},
    {CardName::Falquin, Make<Falquin>, Rarity::Epic, CardType::Troop, 5},
    {CardName::Grevoss, Make<Grevoss>, Rarity::Legendary, CardType::Troop, 5},
    {CardName::Hulbrin, Make<Hulbrin>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Iskarn, Make<Iskarn>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Jelvorn, Make<Jelvorn>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Kobrisk, Make<Kobrisk>, Rarity::Epic, CardType::Troop, 6},
    {CardName::Lantrev, Make<Lantrev>, Rarity::Common, CardType::Troop, 5},
    {CardName::Mordrun, Make<Mordrun>, Rarity::Rare, CardType::Troop, 5},
    {CardName::Nuvrath, Make<Nuvrath>, Rarity::Common, CardType::Troop, 7},
    {CardName::Orlisk, Make<Orlisk>, Rarity::Common, CardType::Spell, 2},
    {CardName::Pemvarn, Make<Pemvarn>, Rarity::Epic, CardType::Troop, 3},
    {CardName::Qualtheb, Make<Qualtheb>, Rarity::Rare, CardType::Troop, 3},
    {CardName::Rindvar, Make<Rindvar>, Rarity::Rare, CardType::Spell, 1},
    {CardName::Savrenth, Make<Savrenth>, Rarity::Common, CardType::Troop, 3},
    {CardName::Tolmiric, Make<Tolmiric>, Rarity::Common, CardType::Troop, 3},
    {CardName::Urvedd, Make<Urvedd>, Rarity::Common, CardType::Spell, 3},
    {CardName::Vaskolm, Make<Vaskolm>, Rarity::Rare, CardType::Troop, 4},
    {CardName::Wendrath, Make<Wendrath>, Rarity::Epic, CardType::Building, 4},
    {CardName::Yskeld, Make<Yskeld>, Rarity::Common, CardType::Troop, 1},
    {CardName::Zorbane, Make<Zorbane>, Rarity::Legendary, CardType::Troop, 4},
    {CardName::Amvelk, Make<Amvelk>, Rarity::Epic, CardType::Troop, 8},
};

// Guards the table that the other tests walk through. A kind missing here would go unchecked by
// them without any failure.
TEST(Catalogue, EveryMemberButKarnveldHasOneKind) {
  std::set<CardName> seen;
  // insert reports false in second when the member was already there, so a repeated row is named
  // in the failure message.
  for (const Kind& k : kKinds) EXPECT_TRUE(seen.insert(k.member).second) << ToString(k.member);
  // There are 104 members with values 0 to 103. A set of 103 that lacks Karnveld must therefore
  // hold all the others.
  EXPECT_EQ(seen.size(), 103u);
  EXPECT_FALSE(seen.contains(CardName::Karnveld));
}

// Compares a newly made card of each kind with its row, before any copy or level step has touched
// it.
TEST(Catalogue, IdentityOfEveryKind) {
  for (const Kind& k : kKinds) {
    // The member's text is the expected value of both name and codename, so renaming a card means
    // changing the enum text and the class together.
    const std::string word(ToString(k.member));
    SCOPED_TRACE(word);
    // Made inside the loop, so no state passes from one kind to the next.
    const auto card = k.make();
    EXPECT_EQ(card->name, word);
    EXPECT_EQ(card->codename, word);
    EXPECT_EQ(card->rarity, k.rarity);
    EXPECT_EQ(card->type, k.type);
    EXPECT_EQ(card->cost, k.cost);
    // The common starting point of all kinds: level 1, no spare copies, not yet owned. The replay
    // test depends on it, because it counts its steps from level 1.
    EXPECT_EQ(card->upgrade, 1);
    EXPECT_EQ(card->dups, 0);
    EXPECT_FALSE(card->has);
    // The wording is left open; a kind just has to bring some description.
    EXPECT_FALSE(card->desc.empty());
  }
}

// Two ways to reach a level must agree in stats and characs. One card is carried through all
// levels and collects the copies for each step; the other is built anew for each level and stepped
// without copies. A level step that depended on copies or ownership would make them drift apart.
TEST(Catalogue, ReplayEqualsPermittedUpgrades) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(std::string(ToString(k.member)));
    // Lives across the whole level loop, so at level 5 it has gone through four paid upgrades.
    auto played = k.make();
    // Rarity does not change with the level, so the limit can be read once. Going beyond it would
    // hang the loop that collects copies, because UpReq stays false at the maximum.
    const std::int32_t max = MaxLevel(played->rarity);
    for (std::int32_t level = 1; level <= max; ++level) {
      // Level 1 needs no upgrade; there the two cards are compared as they were made.
      if (level > 1) {
        while (!played->UpReq()) played->AddDup();
        // Must be read before Upgrade: afterwards Up answers for the next level and the
        // subtraction below would use the wrong number.
        const std::int32_t needed = played->Up();
        const std::int32_t before = played->dups;
        played->Upgrade();
        // The step takes exactly the needed copies. From level 1 the first copy makes the card
        // owned, two more bring dups to 2, and the upgrade leaves 0. An assertion, since a wrong
        // balance would upset the later levels as well.
        ASSERT_EQ(played->dups, before - needed);
      }
      // Starts again from level 1 each time, so a difference at one level cannot come from an
      // earlier comparison.
      auto replayed = k.make();
      // Takes level - 1 steps: none for level 1, four for level 5. No copies are added, which
      // works because Upgrade does not check for them; dups goes below zero and is therefore left
      // out of the comparison.
      for (std::int32_t step = 1; step < level; ++step) replayed->Upgrade();
      // Both levels are asserted first, since comparing stats of cards at different levels would
      // say nothing.
      ASSERT_EQ(played->upgrade, level);
      ASSERT_EQ(replayed->upgrade, level);
      // Compares the complete set of stats and, on the next line, of characs, so a kind with its
      // own level rules is covered without naming its keys.
      EXPECT_EQ(replayed->stats, played->stats) << "at level " << level;
      EXPECT_EQ(replayed->characs, played->characs) << "at level " << level;
    }
    // At the maximum no number of copies permits a further step.
    for (int i = 0; i < 20000 && played->dups < 10000; ++i) played->AddDup();
    // By now dups has been raised towards 10000, the largest number of copies the level table asks
    // for, so a refusal comes from the level limit and not from a shortage. The bound of 20000
    // rounds above ends that loop even if dups stopped growing.
    EXPECT_FALSE(played->UpReq());
  }
}

}  // namespace
}  // namespace chestsim
