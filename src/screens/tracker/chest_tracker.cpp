// The chest cycle tracker: its screen and help overlay, and the 240 tiles that mark a position
// of the cycle and show how far the next Dorvin, Hobrenn and Wistrad chests are from it.
//
// The tracker's state is only what its elements show: the marked tile and the four texts. It
// stores nothing, and a scene load brings back the scene's own first content.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "controller/chest_opener.h"
#include "screens/tracker/chest_cycle.h"

namespace chestsim {

namespace {

constexpr std::string_view kNeutralTile = "Sprites/CardList";
constexpr std::string_view kMarkedTile = "Sprites/icons/hand2";

}  // namespace

void ChestOpener::AddTrackerHandlers(HandlerTable& table) {
  AddHandler(table, "ChestTrackerCanvasClicked", &ChestOpener::ChestTrackerCanvasClicked);
  AddHandler(table, "ChestTrackerCancelBtnClick", &ChestOpener::ChestTrackerCancelBtnClick);
  AddHandler(table, "InfoChestTrackerCanvasClicked", &ChestOpener::InfoChestTrackerCanvasClicked);
  AddHandler(table, "InfoChestTrackerCancelBtnClick", &ChestOpener::InfoChestTrackerCancelBtnClick);
  // One routine for the 240 tiles, each tile Chest<k> passing its own position k.
  std::vector<FamilyRow<int>> tiles;
  tiles.reserve(kTrackerTileCount);
  for (int k = 1; k <= static_cast<int>(kTrackerTileCount); ++k) {
    tiles.push_back({fmt::format("ChestClicked({})", k), fmt::format("Chest{}", k), k});
  }
  AddHandlerFamily(table, &ChestOpener::ChestTileClicked, std::move(tiles));
}

// Each panel handler plays its sound, then sets its own panel's flag and nothing else.
void ChestOpener::ChestTrackerCanvasClicked() {
  Play(sounds.clickButton);
  tracker.ChestTrackerCanvas->SetActive(true);
}

void ChestOpener::ChestTrackerCancelBtnClick() {
  Play(sounds.cancelSound);
  tracker.ChestTrackerCanvas->SetActive(false);
}

void ChestOpener::InfoChestTrackerCanvasClicked() {
  Play(sounds.clickButton);
  tracker.ChestTrackerCanvasInfo->SetActive(true);
}

void ChestOpener::InfoChestTrackerCancelBtnClick() {
  Play(sounds.cancelSound);
  tracker.ChestTrackerCanvasInfo->SetActive(false);
}

// Tiles 1 to 240 in turn, each looking the neutral picture up again.
void ChestOpener::ChestTrackerInit() {
  for (const Bound<UiImage>& tile : tracker.tiles) SetPicture(*tile, kNeutralTile);
}

void ChestOpener::ChestTileClicked(int n) {
  Play(sounds.clickButton);
  AdManager::Require().ShowVideo();
  ChestTrackerInit();
  const std::optional<ChestDistances> next = NextChestDistances(n);
  if (!next) {
    for (const Bound<UiText>* text : {&tracker.ChestNumber, &tracker.NextDorvin, &tracker.NextHobrenn, &tracker.NextWistrad}) {
      (*text)->SetText("-");
    }
    return;
  }
  SetPicture(*tracker.tiles[static_cast<std::size_t>(n - 1)], kMarkedTile);
  tracker.ChestNumber->SetText(fmt::format("{}", n));
  tracker.NextDorvin->SetText(fmt::format("{}", next->dorvin));
  tracker.NextHobrenn->SetText(fmt::format("{}", next->hobrenn));
  tracker.NextWistrad->SetText(fmt::format("{}", next->wistrad));
}

}  // namespace chestsim
