/*
 * Binds the controller's scene fields to the elements and clips of a scene, builds the table that
 * maps handler names and button elements to member routines, and coordinates writes to the
 * preference store. The table is independent of any controller instance: each entry receives the
 * controller to act on when it is called. The store methods share one noted write count, which
 * tells whether the remembered stored values can still be relied on. Each path that writes
 * therefore checks the count first, writes, and then notes the new count.
 */
#include "controller/chest_opener.h"

#include <stdexcept>

#include "ads/ad_manager.h"
#include "controller/scene_fields.h"
#include "model/chests/brennit_chest.h"
#include "model/chests/cravath_chest.h"
#include "model/chests/dorvin_chest.h"
#include "model/chests/hobrenn_chest.h"
#include "model/chests/narvolt_chest.h"
#include "model/chests/ostrav_chest.h"
#include "model/chests/pellory_chest.h"
#include "model/chests/sabrant_chest.h"
#include "model/chests/thrummen_chest.h"
#include "model/chests/ulmerid_chest.h"
#include "model/chests/wistrad_chest.h"
#include "model/chests/zofran_chest.h"
#include "model/inventory/inventory.h"
#include "platform/scene.h"

namespace chestsim {

ChestOpener::ChestOpener(Services& services) : services_(services) {}

// Defaulted here because the unique_ptr members need the complete chest and inventory types to
// delete them, and the header only forward-declares those.
ChestOpener::~ChestOpener() = default;

namespace {

// A null result and an element of another type both give a null cast, so both end in the same
// error naming the field.
template <class T>
void Assign(const Scene& scene, std::string_view name, Bound<T>& slot) {
  auto* element = dynamic_cast<T*>(scene.Find(name));
  if (element == nullptr) throw std::logic_error("scene assigns no element to field " + std::string(name));
  slot.Bind(*element);
}

// Overload resolution prefers this non-template for clip slots. It turns the scene's
// MissingElement into the logic_error that element slots throw; other exceptions pass through.
void Assign(const Scene& scene, std::string_view name, Bound<const SoundClip>& slot) {
  try {
    slot.Bind(scene.Clip(name));
  } catch (const MissingElement&) {
    throw std::logic_error("scene assigns no clip to field " + std::string(name));
  }
}

}  // namespace

void ChestOpener::Bind(const Scene& scene) {
  sceneName_ = scene.Name();
  // The generic lambda picks the Assign overload by slot type. A throw stops the walk, leaving the
  // fields visited earlier bound.
  ForEachSceneField(*this, [&](std::string_view name, auto& slot) { Assign(scene, name, slot); });
}

namespace {

// A handler without argument and its button element (empty: the element named after it).
struct PlainHandler {
  std::string_view name;
  void (ChestOpener::*routine)();
  std::string_view element = {};
};

// The third value is given only where the button's name differs from the handler's: ShopClicked is
// called by element "ShopClicked", but ArenaManageClicked by "ArenasButton".
constexpr PlainHandler kPlainHandlers[] = {
      {"ThrummenChestClicked", &ChestOpener::ThrummenChestClicked},
      {"BrennitChestClicked", &ChestOpener::BrennitChestClicked},
      {"DorvinChestClicked", &ChestOpener::DorvinChestClicked},
      {"SabrantChestClicked", &ChestOpener::SabrantChestClicked},
      {"HobrennChestClicked", &ChestOpener::HobrennChestClicked},
      {"WistradChestClicked", &ChestOpener::WistradChestClicked},
      {"ZofranChestClicked", &ChestOpener::ZofranChestClicked},
      {"NarvoltChestClicked", &ChestOpener::NarvoltChestClicked},
      {"UlmeridChestClicked", &ChestOpener::UlmeridChestClicked},
      {"CravathChestClicked", &ChestOpener::CravathChestClicked},
      {"PelloryChestClicked", &ChestOpener::PelloryChestClicked},
      {"OstravChestClicked", &ChestOpener::OstravChestClicked, "UlmeridOstravImg"},
      {"LootBoxClicked", &ChestOpener::LootBoxClicked},
      {"ChestOpenClicked", &ChestOpener::ChestOpenClicked},
      {"ArenaManageClicked", &ChestOpener::ArenaManageClicked, "ArenasButton"},
      {"InvLoadClicked", &ChestOpener::InvLoadClicked, "CardsButton"},
      {"RestartCanvasClicked", &ChestOpener::RestartCanvasClicked},
      {"ShopClicked", &ChestOpener::ShopClicked},
      {"ShopClicked_No", &ChestOpener::ShopClicked_No},
      {"AchievementsClicked", &ChestOpener::AchievementsClicked},
      {"AchievementsClicked_No", &ChestOpener::AchievementsClicked_No},
      {"ArenaListClick", &ChestOpener::ArenaListClick},
      {"CloseBtnClicked", &ChestOpener::CloseBtnClicked},
      {"RestartClicked_Yes", &ChestOpener::RestartClicked_Yes},
      {"RestartClicked_No", &ChestOpener::RestartClicked_No},
      {"ReviewClicked", &ChestOpener::ReviewClicked},
      {"PouchofGoldGemBuy", &ChestOpener::PouchofGoldGemBuy},
      {"BucketofGoldGemBuy", &ChestOpener::BucketofGoldGemBuy},
      {"WagonofGoldGemBuy", &ChestOpener::WagonofGoldGemBuy},
      {"PouchofGoldElixirBuy", &ChestOpener::PouchofGoldElixirBuy},
      {"BucketofGoldElixirBuy", &ChestOpener::BucketofGoldElixirBuy},
      {"WagonofGoldElixirBuy", &ChestOpener::WagonofGoldElixirBuy},
      {"GlassOfElixirGemBuy", &ChestOpener::GlassOfElixirGemBuy},
      {"BottleOfElixirGemBuy", &ChestOpener::BottleOfElixirGemBuy},
      {"FlaskOfElixirGemBuy", &ChestOpener::FlaskOfElixirGemBuy},
      {"GlassOfElixirGoldBuy", &ChestOpener::GlassOfElixirGoldBuy},
      {"BottleOfElixirGoldBuy", &ChestOpener::BottleOfElixirGoldBuy},
      {"FlaskOfElixirGoldBuy", &ChestOpener::FlaskOfElixirGoldBuy},
      {"FistfulOfGemGoldBuy", &ChestOpener::FistfulOfGemGoldBuy},
      {"PouchOfGemGoldBuy", &ChestOpener::PouchOfGemGoldBuy},
      {"BucketOfGemGoldBuy", &ChestOpener::BucketOfGemGoldBuy},
      {"FistfulOfGemElixirBuy", &ChestOpener::FistfulOfGemElixirBuy},
      {"PouchOfGemElixirBuy", &ChestOpener::PouchOfGemElixirBuy},
      {"BucketOfGemElixirBuy", &ChestOpener::BucketOfGemElixirBuy},
      {"UpgradesClicked", &ChestOpener::UpgradesClicked},
      {"UpgradesClicked_No", &ChestOpener::UpgradesClicked_No},
      {"ExtraExpUpgradeClicked", &ChestOpener::ExtraExpUpgradeClicked},
      {"ExtraGoldUpgradeClicked", &ChestOpener::ExtraGoldUpgradeClicked},
      {"ExtraTrophyUpgradeClicked", &ChestOpener::ExtraTrophyUpgradeClicked},
      {"ExtraGemUpgradeClicked", &ChestOpener::ExtraGemUpgradeClicked},
      {"ExtraElixirUpgradeClicked", &ChestOpener::ExtraElixirUpgradeClicked},
      {"UseBattleDeck", &ChestOpener::UseBattleDeck, "UseDeckBtn"},
      {"RemoveBattleDeck", &ChestOpener::RemoveBattleDeck, "RemoveDeckBtn"},
      {"ShowRewardedAdVideo", &ChestOpener::ShowRewardedAdVideo},
};

}  // namespace

const ChestOpener::HandlerTable& ChestOpener::Handlers() {
  // Built once, on the first call; later calls return the same table, so references to it stay
  // valid.
  static const HandlerTable table = [] {
    HandlerTable t;
    for (const PlainHandler& h : kPlainHandlers) AddHandler(t, h.name, h.routine, h.element);
    AddCollectionHandlers(t);
    AddTrackerHandlers(t);
    // The paid re-opening of the last chest: no button of the scene calls it.
    t.push_back({"ZeraDurirClicked", {}, [](ChestOpener& o) { o.ZeraDurirClicked(); }});
    return t;
  }();
  return table;
}

// An empty element is replaced by the handler's name, so an entry without a button cannot be added
// through here and has to be pushed directly.
void ChestOpener::AddHandler(HandlerTable& table, std::string_view name, void (ChestOpener::*routine)(),
                             std::string_view element) {
  table.push_back({std::string(name), std::string(element.empty() ? name : element),
                   [routine](ChestOpener& o) { (o.*routine)(); }});
}

// If a write throws, the note at the end is skipped, and a count that has moved by then makes the
// next check forget the stored values.
void ChestOpener::WritePending() {
  CheckStoreAsLeft();
  StorePendingCounters();
  // There is no inventory until LoadInventory has run.
  if (inv != nullptr) inv->WritePendingChanges();
  NoteOwnWrites();
}

void ChestOpener::CheckStoreAsLeft() {
  const PreferenceStore* store = services_.store;
  // With 7 noted, a count still at 7 keeps the remembered values, while 9 means someone else wrote
  // and both are forgotten. A missing store or no noted count also counts as changed.
  if (store != nullptr && ownWrites_ && store->WriteCount() == ownWrites_) return;
  countersStored_ = false;
  if (inv != nullptr) inv->ForgetStored();
}

// Call only after CheckStoreAsLeft and the writes: noting without the check would take another
// writer's changes for our own.
void ChestOpener::NoteOwnWrites() {
  ownWrites_ = services_.store != nullptr ? services_.store->WriteCount() : std::nullopt;
}

void ChestOpener::LoadInventory() {
  PreferenceStore& store = Need(services_.store, "store");
  CheckStoreAsLeft();
  // The old inventory's recorded changes must reach the store before the new one is created from
  // it, or they would be lost with the old object.
  if (inv != nullptr) inv->WritePendingChanges();
  NoteOwnWrites();
  inv = std::make_unique<Inventory>(store);
  // Deferral is set on the inventory object, so each new one has to be told again.
  if (deferStores_) inv->DeferWrites();
}

SoundPlayer& ChestOpener::source() const { return Need(services_.sound, "source"); }

void ChestOpener::Play(const Bound<const SoundClip>& clip) const { source().PlayOneShot(*clip); }

void ChestOpener::SetPicture(UiImage& image, std::string_view path) const {
  image.SetSprite(Need(services_.sprites, "sprites").Load(path));
}

}  // namespace chestsim
