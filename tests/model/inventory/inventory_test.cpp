// The inventory: empty-store values, the card factory, the stored form and its load of any
// content, round trips, and the level and arena answers.
#include "model/inventory/inventory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/cards/card_kinds.h"
#include "platform/memory_preference_store.h"
#include "support/recording_doubles.h"

namespace chestsim {
namespace {

using testing::RecordingStore;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The card order of the per-kind stored fields, written out independently of the code.
const char* const kCardOrder =
    "Vaskolm, Savrenth, Rindvar, Urvedd, Tolmiric, Drovell, Falquin, Grevoss, Hulbrin, Iskarn, Jelvorn, Kobrisk, Lantrev, Mordrun, Nuvrath, Orlisk, Pemvarn, Tulvane, Pyrvel, Murrask, Wembrin, Frundel, Glimvar, Rusvald, Vorlisk, Nivelth, Carvonne, Ulbrisk, Bolvrin, Dathmire, Xyloth, Zunmark, Umbrick, Xerrow, Lenthorn, Hoskeld, Lurvash, Qorribel, Veddrik, Zephrik, Zellimar, Ilmarek, Wolmir, Gwillow, Fennoch, Ylbrand, Jubrel, Quorvel, Ursvale, Esklar, Yorrun, Rethmar, Orvenne, Zarnith, Prazzle, Gorvash, Sarpenth, Brethmund, Trevask, Travolk, Alvorrin, Ithrane, Drumask, Dovrask, Stullik, Morquel, Plimsk, Nolvane, Sipplet, Cindrel, Quenmor, Vemdral, Abrentz, Xandrel, Ivrosk, Oskarn, Hembrak, Vantrel, Hostrel, Yvrenne, Yastrel, Jaskorn, Tindrasc, Embrith, Jorvane, Olcarth, Quillox, Runnagh, Kestrim, Wextor, Felnox, Karnveld, Orrisk, Kelvarn, Lomrick, Nethrin, Belvarn, Chessik, Ambrosk, Qualtheb, Wendrath, Yskeld, Zorbane, Amvelk";

// Splits the list at its commas and drops the blank that follows each one. Karnveld is left out on
// request because it has a record in the card list but no counter or goal key.
std::vector<std::string> CardOrderWords(bool withKarnveld) {
  std::vector<std::string> words;
  std::stringstream in(kCardOrder);
  std::string word;
  while (std::getline(in, word, ',')) {
    if (word.front() == ' ') word.erase(0, 1);
    if (withKarnveld || word != "Karnveld") words.push_back(word);
  }
  return words;
}

// Both the order of reading and writing and the index into the test floats of the round trip, so
// the position of a key matters.
const std::vector<std::string> kFloatKeys = {"Deckd1",      "Deckd2",      "Deckd3",      "Deckd4",      "Deckd5",
                                             "Deckd6",      "Deckd7",      "Deckd8",      "AvgElixir",   "DeckElixir1",
                                             "DeckElixir2", "DeckElixir3", "DeckElixir4", "DeckElixir5", "DeckElixir6",
                                             "DeckElixir7", "DeckElixir8"};

// The iteration order of the collection, which is also the order in which its records are saved.
std::vector<CardName> Order(const Inventory& inv) {
  std::vector<CardName> order;
  for (const auto& entry : inv.cards) order.push_back(entry.first);
  return order;
}

// Every member exactly once, whatever was stored.
void ExpectOneCardPerMember(const Inventory& inv) {
  // An ASSERT here leaves just this helper; the calling test carries on after it.
  ASSERT_EQ(inv.cards.Size(), 104u);
  std::set<CardName> members;
  for (const auto& [name, card] : inv.cards) {
    ASSERT_NE(card, nullptr);
    members.insert(name);
  }
  // The set drops repeats, so 104 distinct names among 104 entries mean that no kind appears
  // twice.
  EXPECT_EQ(members.size(), 104u);
}

// The record list of an untouched inventory: name, owned flag, level and spare copies, split by !
// and closed by ;. The names have to come in value order, as a fresh inventory saves them.
std::string FreshRecords() {
  std::string out;
  for (auto name : kCardNameNames) out += std::string(name) + "!0!1!0;";
  return out;
}

TEST(Inventory, EmptyStoreGivesTheFreshInventory) {
  MemoryPreferenceStore store;
  Inventory inv(store);

  ExpectOneCardPerMember(inv);
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    // With nothing stored, the position in the collection equals the numeric value of the kind.
    const auto& [name, card] = inv.cards.EntryAt(static_cast<std::size_t>(v));
    EXPECT_EQ(name, static_cast<CardName>(v));
    EXPECT_FALSE(card->has);
    EXPECT_EQ(card->upgrade, 1);
    EXPECT_EQ(card->dups, 0);
  }
  // A start value that is not a valid answer here proves that Lv sets its output even at level 0.
  // The same is done for Arena below.
  std::int32_t mod = -7;
  EXPECT_EQ(inv.Lv(mod), 0);
  EXPECT_EQ(mod, 0);
  std::int32_t next = -7;
  EXPECT_EQ(inv.Arena(next), 0);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(inv.goals[CardName::Frundel], 5);
  EXPECT_EQ(inv.copies[CardName::Frundel], 0);
  // Karnveld has no stored goal, so it stays at 0 and does not get the default of 5.
  EXPECT_EQ(inv.goals[CardName::Karnveld], 0);
  EXPECT_EQ(inv.copies[CardName::Karnveld], 0);
}

TEST(Inventory, FirstWriteStoresExactlyTheStoredKeys) {
  MemoryPreferenceStore store;
  Inventory inv(store);
  inv.Write();

  std::map<std::string, PreferenceValue> expected;
  expected["cards"] = FreshRecords();
  // The type of the literal counts: 0.0f expects a float under the key, while the plain 0 further
  // down expects an integer.
  for (const auto& key : kFloatKeys) expected[key] = 0.0f;
  for (const auto& word : CardOrderWords(false)) {
    expected[word] = 0;
    expected[word + "Goal"] = 5;
  }
  for (const char* key : {"ReviewClickedOnce", "exp", "gold", "gem", "trophy", "elixir", "goldMultiply",
                          "expMultiply", "elixirExtra", "goldExtra", "gemExtra", "expExtra", "trophyExtra"}) {
    expected[key] = 0;
  }
  // Checks the expectation before it is used: 1 card list, 17 floats, 103 counters, 103 goals and
  // 13 single integers make 237.
  ASSERT_EQ(expected.size(), 237u);

  const auto entries = store.Entries();
  // Turned into a map so that the order in which the store lists its entries plays no part.
  const std::map<std::string, PreferenceValue> stored(entries.begin(), entries.end());
  EXPECT_EQ(stored, expected);
  EXPECT_FALSE(store.HasKey("Karnveld"));
  EXPECT_FALSE(store.HasKey("KarnveldGoal"));
  EXPECT_EQ(store.CommitCount(), 0);  // Write leaves committing to the caller
}

TEST(Inventory, ReadsAndWritesKeysInTheirOrders) {
  const auto words = CardOrderWords(false);
  std::vector<std::string> counters(words.begin(), words.end());
  std::vector<std::string> goals;
  for (const auto& w : words) goals.push_back(w + "Goal");

  std::vector<std::string> reads = {"cards"};
  reads.insert(reads.end(), kFloatKeys.begin(), kFloatKeys.end());
  reads.insert(reads.end(), counters.begin(), counters.end());
  reads.insert(reads.end(), goals.begin(), goals.end());
  for (const char* key : {"ReviewClickedOnce", "elixirExtra", "goldExtra", "gemExtra", "expExtra", "trophyExtra", "exp",
                          "gold", "expMultiply", "goldMultiply", "gem", "trophy", "elixir"}) {
    reads.emplace_back(key);
  }

  // Not the reading order: exp and ReviewClickedOnce come right after the cards, and goldExtra
  // follows expExtra instead of coming before gemExtra.
  std::vector<std::string> writes = {"cards", "exp", "ReviewClickedOnce"};
  writes.insert(writes.end(), kFloatKeys.begin(), kFloatKeys.end());
  writes.insert(writes.end(), counters.begin(), counters.end());
  writes.insert(writes.end(), goals.begin(), goals.end());
  for (const char* key : {"elixirExtra", "gemExtra", "expExtra", "goldExtra", "trophyExtra", "gold", "expMultiply",
                          "goldMultiply", "gem", "trophy", "elixir"}) {
    writes.emplace_back(key);
  }

  RecordingStore store;
  Inventory inv(store);
  EXPECT_EQ(store.reads, reads);
  // Loading must not store anything, not even defaults for keys that are absent.
  EXPECT_TRUE(store.writes.empty());
  inv.Write();
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(store.reads.size(), reads.size());  // Write reads nothing
}

// A deferred Write stores nothing; WritePending then stores the values as that Write saw them.
// Every Write formats the record list again after a card changed.
TEST(Inventory, DeferredWritesStoreWhatTheLastWriteSaw) {
  RecordingStore store;
  Inventory inv(store);
  inv.DeferWrites();
  inv.gold = 5;
  inv.cards.At(CardName::Vaskolm)->has = true;
  inv.cards.At(CardName::Vaskolm)->dups = 3;
  inv.Write();
  // Changes made after the deferred Write must not leak into what it stores: gold has to arrive as
  // 5 and the copies as 3.
  inv.gold = 6;
  inv.cards.At(CardName::Vaskolm)->dups = 4;
  EXPECT_TRUE(store.writes.empty());
  inv.WritePending();
  EXPECT_EQ(store.GetInt("gold"), 5);
  // Reads the copies back through a second inventory, so the stored text is checked by parsing it.
  EXPECT_EQ(Inventory(store).cards.At(CardName::Vaskolm)->dups, 3);
  const std::size_t writes = store.writes.size();
  inv.WritePending();  // nothing pending
  EXPECT_EQ(store.writes.size(), writes);

  // Deferring belongs to the other inventory; this one stores at once on every Write.
  Inventory now(store);
  // The repeated 7 covers a Write with nothing changed since the last one. With kMin the card is
  // not owned: the record still says Amvelk!0!1!-2147483648; but a load drops the copies of an
  // unowned card, so 0 comes back.
  for (const std::int32_t dups : {7, 7, kMin, kMax}) {
    now.cards.At(CardName::Amvelk)->dups = dups;
    now.cards.At(CardName::Amvelk)->has = dups > 0;
    now.Write();
    const Inventory back(store);
    EXPECT_EQ(back.cards.At(CardName::Amvelk)->dups, dups > 0 ? dups : 0);
    EXPECT_EQ(back.cards.At(CardName::Amvelk)->has, dups > 0);
    EXPECT_NE(store.GetString("cards").find(fmt::format("Amvelk!{}!1!{};", dups > 0 ? 1 : 0, dups)), std::string::npos);
  }
}

// The record list as a full format of the collection gives it, built here from the cards.
std::string RecordsOf(const Inventory& inv) {
  // Uses the key of each entry and not the card's codename, which differ for Karnveld.
  std::string out;
  for (const auto& [name, card] : inv.cards) {
    out += fmt::format("{}!{}!{}!{};", ToString(name), card->has ? 1 : 0, card->upgrade, card->dups);
  }
  return out;
}

// Later writes replace only the records that changed; the list stays what a full format gives,
// whether a record grows, shrinks or keeps its length, at either end or in the middle, alone or
// with others.
TEST(Inventory, ChangedRecordsReadAsAFullFormat) {
  struct Edit {
    std::size_t at;  // position in the collection: 0 is the first record, 103 the last
    bool has;
    std::int32_t upgrade;
    std::int32_t dups;
  };
  // The steps build on each other. At position 0, going from 9 to 10 copies lengthens the record
  // by one character, and level 2 with 3 copies shortens it again. At position 103, going from
  // 1!13!2147483647 to 0!1!-2147483648 changes the text but keeps its length. Repeating the edit
  // of position 51 changes nothing, and the last step takes two records back to their fresh form.
  const std::vector<std::vector<Edit>> steps = {
      {{0, true, 1, 9}},
      {{0, true, 1, 10}},
      {{0, true, 2, 3}},
      {{103, true, 13, kMax}},
      {{103, false, 1, kMin}, {0, false, 1, 0}},
      {{50, true, 7, 123456}, {51, true, 3, 1}, {102, true, 1, 0}},
      {{51, true, 3, 1}},
      {{50, false, 1, 0}, {103, false, 1, 0}},
  };
  MemoryPreferenceStore store;
  Inventory inv(store);
  // Taken once, since editing a card's fields does not move it in the collection.
  const std::vector<CardName> order = Order(inv);
  // Builds the complete list first, so that each step below is a later write that has earlier text
  // to work on.
  inv.Write();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const Edit& e : steps[i]) {
      Card& card = *inv.cards.At(order.at(e.at));
      card.has = e.has;
      card.upgrade = e.upgrade;
      card.dups = e.dups;
    }
    inv.Write();
    // Compared after every step, because a record put in the wrong place could be hidden by a
    // later change.
    EXPECT_EQ(store.GetString("cards"), RecordsOf(inv)) << "step " << i;
  }
}

TEST(Inventory, CardFactory) {
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto name = static_cast<CardName>(v);
    const auto card = NewCard(name);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->has);
    EXPECT_EQ(card->upgrade, 1);
    EXPECT_EQ(card->dups, 0);
    // Karnveld has no card class of its own here; the factory answers with a Zephrik.
    if (name == CardName::Karnveld) {
      EXPECT_NE(dynamic_cast<Zephrik*>(card.get()), nullptr);
    } else {
      EXPECT_EQ(card->codename, ToString(name));
      EXPECT_EQ(card->name, ToString(name));
    }
  }
  // Values outside the enumeration, negative ones included, get the same fallback instead of a
  // null pointer.
  for (std::int32_t v : {-1, 104, 1000, kMin, kMax}) {
    const auto card = NewCard(static_cast<CardName>(v));
    EXPECT_NE(dynamic_cast<Zephrik*>(card.get()), nullptr) << v;
  }
  // Each call makes a new object. Sharing one would let an upgrade of one card change another.
  const auto a = NewCard(CardName::Zephrik);
  const auto b = NewCard(CardName::Zephrik);
  EXPECT_NE(a.get(), b.get());
}

struct Expect {
  CardName name;
  bool has;
  std::int32_t level, dups;
};

struct RecordCase {
  const char* what;
  std::string stored;
  // Kinds with a usable record come first, in record order; the rest follow by value. A prefix
  // reaching past the recorded kinds therefore also checks where the remainder starts, which is at
  // Tulvane, Orrisk, Vemdral.
  std::vector<CardName> orderPrefix;  // the first entries of `cards`
  std::vector<Expect> cards;
};

// A fresh card of the kind taken `level` - 1 steps: the stats a load must rebuild.
std::unique_ptr<Card> Replayed(CardName name, std::int32_t level) {
  auto card = NewCard(name);
  for (std::int32_t l = 1; l < level; ++l) card->Upgrade();
  return card;
}

TEST(Inventory, LoadsAnyRecordList) {
  using enum CardName;
  // A number that does not parse reads as 0, and level 0 replays no steps, so the card stays at
  // level 1. Thus +3!+4 gives level 1 with 0 copies, as do numbers with blanks or beyond 32 bits,
  // while 03!-0 parses to level 3 and 0 copies. Clamping happens per rarity: level 99 becomes 5
  // for Orrisk and 12 becomes 11 for Zephrik.
  const RecordCase cases[] = {
      {"owned, replayed to its level", "Frundel!1!5!7;", {Frundel, Tulvane, Orrisk, Vemdral}, {{Frundel, true, 5, 7}}},
      {"unowned ignores level and copies", "Frundel!0!9!9;", {Frundel}, {{Frundel, false, 1, 0}}},
      {"owned flag must be exactly 1", "Frundel!01!9!9;Orrisk! 1!3!3;Vemdral!true!2!2;", {Frundel, Orrisk, Vemdral},
       {{Frundel, false, 1, 0}, {Orrisk, false, 1, 0}, {Vemdral, false, 1, 0}}},
      {"unparsable numbers read as 0", "Frundel!1!x!y;", {Frundel}, {{Frundel, true, 1, 0}}},
      {"level 1 keeps its copies", "Frundel!1!1!3;", {Frundel}, {{Frundel, true, 1, 3}}},
      {"last record without its ;", "Orrisk!1!2!0;Frundel!1!3!12", {Orrisk, Frundel}, {{Frundel, true, 3, 12}}},
      {"empty pieces are skipped", ";;Frundel!1!2!0;;;Orrisk!1!2!4;;", {Frundel, Orrisk, Tulvane},
       {{Frundel, true, 2, 0}, {Orrisk, true, 2, 4}}},
      {"unknown and miscased names are skipped", "Nobody!1!3!3;frundel!1!3!3;!1!3!3;Frundel!1!2!0;",
       {Frundel, Tulvane}, {{Frundel, true, 2, 0}}},
      {"a kind named twice keeps its first record", "Frundel!1!3!1;Orrisk!0!1!0;Frundel!1!5!9;",
       {Frundel, Orrisk, Tulvane, Vemdral}, {{Frundel, true, 3, 1}}},
      {"short owned records", "Frundel!1;Orrisk!1!4;Vemdral;Quillox!", {Frundel, Orrisk, Vemdral, Quillox},
       {{Frundel, true, 1, 0}, {Orrisk, true, 4, 0}, {Vemdral, false, 1, 0}, {Quillox, false, 1, 0}}},
      {"extra fields are ignored", "Frundel!1!3!4!junk!!;", {Frundel}, {{Frundel, true, 3, 4}}},
      {"levels above the rarity's maximum are clamped",
       "Frundel!1!2147483647!0;Orrisk!1!99!2;Zephrik!1!12!0;", {Frundel, Orrisk, Zephrik},
       {{Frundel, true, 13, 0}, {Orrisk, true, 5, 2}, {Zephrik, true, 11, 0}}},
      {"levels of 0 and below replay nothing", "Frundel!1!0!1;Orrisk!1!-2147483648!-2147483648;",
       {Frundel, Orrisk}, {{Frundel, true, 1, 1}, {Orrisk, true, 1, kMin}}},
      {"integers parse strictly",
       "Frundel!1!+3!+4;Orrisk!1! 3!4 ;Vemdral!1!2147483648!-2147483649;Quillox!1!-!3x;Zarnith!1!03!-0;",
       {Frundel, Orrisk, Vemdral, Quillox, Zarnith},
       {{Frundel, true, 1, 0}, {Orrisk, true, 1, 0}, {Vemdral, true, 1, 0}, {Quillox, true, 1, 0},
        {Zarnith, true, 3, 0}}},
      {"negative spare copies are kept", "Frundel!1!3!-5;", {Frundel}, {{Frundel, true, 3, -5}}},
      {"Karnveld loads under its own key", "Karnveld!0!1!0;", {Karnveld, Tulvane}, {{Karnveld, false, 1, 0}}},
      {"garbage only", "!!!;;;!;\n;\xff\x00", {Tulvane, Orrisk}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferenceStore store;
    // Has to be stored before the inventory is constructed, since the constructor does the
    // loading.
    store.SetString("cards", c.stored);
    Inventory inv(store);
    ExpectOneCardPerMember(inv);
    const auto order = Order(inv);
    // Guards the iterator arithmetic in the next check, which must not run past the end.
    ASSERT_GE(order.size(), c.orderPrefix.size());
    EXPECT_EQ(std::vector<CardName>(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(c.orderPrefix.size())),
              c.orderPrefix);
    for (const auto& e : c.cards) {
      const Card& card = *inv.cards.At(e.name);
      SCOPED_TRACE(ToString(e.name));
      EXPECT_EQ(card.has, e.has);
      EXPECT_EQ(card.upgrade, e.level);
      EXPECT_EQ(card.dups, e.dups);
      // The text holds no stats, so they can only come from replaying upgrades. The comparison
      // uses the expected level, which is the clamped one where the stored level was too high.
      EXPECT_EQ(card.stats, Replayed(e.name, e.level)->stats);
      EXPECT_EQ(card.characs, Replayed(e.name, e.level)->characs);
    }
    EXPECT_EQ(inv.exp, 0);  // the replay's experience is dropped
  }
}

// The replay rebuilds the stats of the stored level (values from the kind's level table).
TEST(Inventory, ReplayRebuildsTheStatsOfTheStoredLevel) {
  MemoryPreferenceStore store;
  store.SetString("cards", "Orrisk!1!5!3;");
  Inventory inv(store);
  const Card& orrisk = *inv.cards.At(CardName::Orrisk);
  EXPECT_EQ(orrisk.upgrade, 5);
  EXPECT_EQ(orrisk.dups, 3);
  EXPECT_EQ(orrisk.stats.At(Stats::HP), 4818);
  EXPECT_EQ(orrisk.stats.At(Stats::AreaDamage), 350);
  EXPECT_EQ(orrisk.stats.At(Stats::DPS), 194);
  // A kind without a record keeps the stats of a new card; the replay of Orrisk must not touch it.
  EXPECT_EQ(inv.cards.At(CardName::Tulvane)->stats, NewCard(CardName::Tulvane)->stats);
}

TEST(Inventory, MembersWithoutARecordFollowInValueOrder) {
  MemoryPreferenceStore store;
  store.SetString("cards", "Frundel!1!2!0;");
  Inventory inv(store);
  // Frundel moves to the front because it has the only record, and the loop skips it so that it is
  // not listed again at its own value.
  std::vector<CardName> expected = {CardName::Frundel};
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    if (static_cast<CardName>(v) != CardName::Frundel) expected.push_back(static_cast<CardName>(v));
  }
  EXPECT_EQ(Order(inv), expected);

  inv.Write();
  const std::string saved = store.GetString("cards");
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(saved.rfind("Frundel!1!2!0;Tulvane!0!1!0;Orrisk!0!1!0;Vemdral!0!1!0;", 0), 0u) << saved;

  // The order fixed by that save repeats on every later load and save.
  Inventory again(store);
  // After the save every kind has a record, so the order now comes from the text alone.
  EXPECT_EQ(Order(again), expected);
  again.Write();
  EXPECT_EQ(store.GetString("cards"), saved);
}

TEST(Inventory, KarnveldIsSavedUnderItsKeyAndLoadsAsZephrik) {
  MemoryPreferenceStore store;
  Inventory inv(store);
  // The card is a Zephrik, but its key in the collection is still Karnveld. Saving under the
  // codename would write two Zephrik records, and a load keeps only the first record of a kind.
  EXPECT_EQ(inv.cards.At(CardName::Karnveld)->codename, "Zephrik");
  inv.Write();
  const std::string saved = store.GetString("cards");
  // The neighbours show that the record keeps its place in value order.
  EXPECT_NE(saved.find("Jubrel!0!1!0;Karnveld!0!1!0;Lenthorn!0!1!0;"), std::string::npos) << saved;

  Inventory loaded(store);
  EXPECT_NE(dynamic_cast<Zephrik*>(loaded.cards.At(CardName::Karnveld).get()), nullptr);
  // Two keys hold the same class but must own separate objects.
  EXPECT_NE(loaded.cards.At(CardName::Karnveld).get(), loaded.cards.At(CardName::Zephrik).get());
  EXPECT_FALSE(store.HasKey("Karnveld"));
  EXPECT_FALSE(store.HasKey("KarnveldGoal"));
}

// Every stored key holds a distinct, awkward value; a load followed by a save reproduces all of
// them exactly (floats bit for bit) and keeps the stored card order.
TEST(Inventory, RoundTripsEveryStoredField) {
  // Matches kFloatKeys by index. Negative zero, the smallest subnormals, both extremes and the
  // next float after 1 are values that a detour through rounded text or a flush to zero would
  // change.
  const float floats[17] = {0.1f,       -0.0f,       1e-45f,  FLT_MAX,         -FLT_MAX,   FLT_MIN,
                            3.14159274f, 1.0f / 3.0f, 8.0f,    -2.5f,            123456.79f, 7.0f,
                            1e-38f,      0.3f,        -1e-45f, std::nextafter(1.0f, 2.0f), 4.25f};
  MemoryPreferenceStore source;
  for (std::size_t i = 0; i < kFloatKeys.size(); ++i) source.SetFloat(kFloatKeys[i], floats[i]);
  std::int32_t next = kMin;
  // Yields kMin, kMax, -1, 7918, 15837 and so on in steps of 7919. The two extremes are handled
  // apart because adding to kMax would overflow; the 219 values drawn here are all distinct.
  auto value = [&next] {
    const std::int32_t v = next;
    next = (next == kMin) ? kMax : (next == kMax ? -1 : next + 7919);
    return v;
  };
  for (const auto& word : CardOrderWords(false)) {
    source.SetInt(word, value());
    source.SetInt(word + "Goal", value());
  }
  for (const char* key : {"ReviewClickedOnce", "exp", "gold", "gem", "trophy", "elixir", "goldMultiply",
                          "expMultiply", "elixirExtra", "goldExtra", "gemExtra", "expExtra", "trophyExtra"}) {
    source.SetInt(key, value());
  }
  // A permuted collection: reversed value order, with owned cards at several levels.
  std::string records;
  for (std::int32_t v = kCardNameCount - 1; v >= 0; --v) {
    const auto name = static_cast<CardName>(v);
    // Every third value and Karnveld stay unowned. Their records must read 0!1!0, because a load
    // resets an unowned card and anything else would not come back the same.
    const bool owned = v % 3 != 0 && name != CardName::Karnveld;
    // The remainder keeps the level between 1 and the rarity's maximum, so nothing is clamped:
    // with a maximum of 13, v = 4 gives level 5 and v = 13 gives level 1.
    const std::int32_t level = owned ? 1 + v % MaxLevel(NewCard(name)->rarity) : 1;
    // Odd values get negative copies and even ones large counts: v = 5 gives -5 and v = 4 gives
    // 4000.
    const std::int32_t dups = owned ? (v % 2 ? -v : v * 1000) : 0;
    records += std::string(ToString(name)) + "!" + (owned ? "1" : "0") + "!" + std::to_string(level) + "!" +
               std::to_string(dups) + ";";
  }
  source.SetString("cards", records);

  const auto before = source.Entries();
  // All 237 keys are present beforehand, so Write can only overwrite and a changed row cannot pass
  // as a new one.
  ASSERT_EQ(before.size(), 237u);

  Inventory inv(source);
  inv.Write();  // back into the same store: every key is overwritten with what was loaded
  EXPECT_EQ(source.Entries(), before);
  EXPECT_EQ(source.GetString("cards"), records);
  for (std::size_t i = 0; i < kFloatKeys.size(); ++i) {
    // Needed besides the comparison of entries, because equality of floats does not tell -0.0f
    // from 0.0f.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(source.GetFloat(kFloatKeys[i])), std::bit_cast<std::uint32_t>(floats[i]))
        << kFloatKeys[i];
  }

  // Fields changed in memory survive Write and a new construction.
  inv.gold = kMax;
  inv.exp = kMin;
  inv.goals[CardName::Frundel] = -1;
  inv.copies[CardName::Amvelk] = kMax;
  inv.DeckElixir8 = 0.7f;
  // Tulvane has value 0 and was stored as unowned, so this also covers a card whose flag changes
  // between two saves.
  inv.cards.At(CardName::Tulvane)->has = true;
  inv.cards.At(CardName::Tulvane)->dups = 42;
  inv.Write();
  Inventory reloaded(source);
  EXPECT_EQ(reloaded.gold, kMax);
  EXPECT_EQ(reloaded.exp, kMin);
  EXPECT_EQ(reloaded.goals[CardName::Frundel], -1);
  EXPECT_EQ(reloaded.copies[CardName::Amvelk], kMax);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.DeckElixir8), std::bit_cast<std::uint32_t>(0.7f));
  EXPECT_EQ(Order(reloaded), Order(inv));
  for (const auto& [name, card] : inv.cards) {
    const Card& other = *reloaded.cards.At(name);
    SCOPED_TRACE(ToString(name));
    EXPECT_EQ(other.has, card->has);
    EXPECT_EQ(other.upgrade, card->upgrade);
    EXPECT_EQ(other.dups, card->dups);
    // Stats are not stored, so equality shows that the reload replayed each card to the same state
    // as the inventory still in memory.
    EXPECT_EQ(other.stats, card->stats);
    EXPECT_EQ(other.characs, card->characs);
  }
  EXPECT_EQ(reloaded.goals[CardName::Karnveld], 0);
  EXPECT_EQ(reloaded.copies[CardName::Karnveld], 0);
}

TEST(Inventory, PlayerLevel) {
  struct Case {
    std::int32_t exp, level, mod;
  };
  // Level n starts at 50 * n * (n + 1) experience and mod is what lies above that start: 5050 is
  // 4500 + 550, so level 9 with 550. At kMax, level 6553 starts at 2147418100 and leaves 65547;
  // the start of level 6554 no longer fits in 32 bits. Negative experience gives level 0 and comes
  // back unchanged as mod.
  const Case cases[] = {{0, 0, 0},       {99, 0, 99},       {100, 1, 0},       {299, 1, 199},
                        {300, 2, 0},     {5050, 9, 550},    {5500, 10, 0},     {-1, 0, -1},
                        {kMin, 0, kMin}, {kMax, 6553, 65547}};
  MemoryPreferenceStore store;
  Inventory inv(store);
  for (const auto& c : cases) {
    inv.exp = c.exp;
    std::int32_t mod = 12345;
    EXPECT_EQ(inv.Lv(mod), c.level) << c.exp;
    EXPECT_EQ(mod, c.mod) << c.exp;
  }
}

TEST(Inventory, ArenaAtEveryThreshold) {
  // Entry i is the trophy count at which arena i + 1 begins, so 23 thresholds separate 24 arenas.
  // The first is 1: arena 0 holds just players with no trophies or fewer.
  const std::int32_t thresholds[23] = {1,    300,  600,  1000, 1300,  1600,  2000,  2300,  2600,  3000,  3300,  3600,
                                       4000, 4500, 5500, 7000, 12000, 15000, 18000, 22500, 25500, 30000, 40000};
  MemoryPreferenceStore store;
  Inventory inv(store);
  // Resets next before every call, so a value left over from the previous threshold cannot pass
  // for an answer.
  auto arena = [&inv](std::int32_t trophy, std::int32_t& next) {
    inv.trophy = trophy;
    next = -7;
    return inv.Arena(next);
  };
  std::int32_t next = 0;
  for (std::int32_t i = 0; i < 23; ++i) {
    // One below the threshold stays in arena i; the threshold itself leads on to arena i + 1.
    EXPECT_EQ(arena(thresholds[i] - 1, next), i);
    EXPECT_EQ(next, thresholds[i]);
    EXPECT_EQ(arena(thresholds[i], next), i + 1);
    // The last arena has no successor, so its own threshold of 40000 is reported again. Below
    // that, reaching 300 for example gives arena 2 with 600 as the next goal.
    EXPECT_EQ(next, i < 22 ? thresholds[i + 1] : 40000);
  }
  for (std::int32_t t : {kMax, 40001}) {
    EXPECT_EQ(arena(t, next), 23);
    EXPECT_EQ(next, 40000);
  }
  // Negative counts are treated like 0 trophies, with 1 as the next goal.
  for (std::int32_t t : {-1, kMin}) {
    EXPECT_EQ(arena(t, next), 0);
    EXPECT_EQ(next, 1);
  }
}

TEST(Inventory, ArenaNames) {
  std::set<std::string> names;
  for (std::int32_t i = 0; i <= 23; ++i) {
    const std::string name = Inventory::ArenaName(i);
    EXPECT_FALSE(name.empty());
    names.insert(name);
  }
  // The set drops repeats, so 24 entries mean that every arena has a name of its own.
  EXPECT_EQ(names.size(), 24u);
  const std::string top = Inventory::ArenaName(23);
  // An index outside 0 to 23 gives the name of the top arena, and that holds for negative ones
  // too; they do not fall back to arena 0.
  for (std::int32_t i : {24, 100, -1, kMin, kMax}) EXPECT_EQ(Inventory::ArenaName(i), top) << i;
}

}  // namespace
}  // namespace chestsim
