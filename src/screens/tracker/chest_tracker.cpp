// The chest cycle tracker: its screen and help overlay, and the 240 tiles that mark a position
// of the cycle and show how far the next Dorvin, Hobrenn and Wistrad chests are from it.
//
// The tracker's state is only what its elements show: the marked tile and the four texts. It
// stores nothing, and a scene load brings back the scene's own first content.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "ads/ad_manager.h"
#include "controller/chest_opener.h"
#include "platform/ui_image.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"
#include "screens/tracker/chest_cycle.h"

namespace chestsim {

namespace {

constexpr std::string_view kNeutralTile = "Sprites/CardList";
constexpr std::string_view kMarkedTile = "Sprites/icons/hand2";

}  // namespace

// Each panel handler plays its sound, then sets its own panel's flag and nothing else.
void ChestOpener::ChestTrackerCanvasClicked() {
  Play(clickButton);
  Need(ChestTrackerCanvas, "ChestTrackerCanvas").SetActive(true);
}

void ChestOpener::ChestTrackerCancelBtnClick() {
  Play(cancelSound);
  Need(ChestTrackerCanvas, "ChestTrackerCanvas").SetActive(false);
}

void ChestOpener::InfoChestTrackerCanvasClicked() {
  Play(clickButton);
  Need(ChestTrackerCanvasInfo, "ChestTrackerCanvasInfo").SetActive(true);
}

void ChestOpener::InfoChestTrackerCancelBtnClick() {
  Play(cancelSound);
  Need(ChestTrackerCanvasInfo, "ChestTrackerCanvasInfo").SetActive(false);
}

// Tiles 1 to 240 in turn, each looking the neutral picture up again; a missing tile stops the
// reset there.
void ChestOpener::ChestTrackerInit() {
  for (UiImage* tile : trackerTiles) SetPicture(tile, kNeutralTile);
}

void ChestOpener::ChestTileClicked(int n) {
  Play(clickButton);
  AdManager::Require().ShowVideo();
  ChestTrackerInit();
  const std::optional<ChestDistances> next = NextChestDistances(n);
  if (!next) {
    for (auto [text, name] : {std::pair{ChestNumber, "ChestNumber"}, std::pair{NextDorvin, "NextDorvin"},
                              std::pair{NextHobrenn, "NextHobrenn"}, std::pair{NextWistrad, "NextWistrad"}}) {
      Need(text, name).SetText("-");
    }
    return;
  }
  SetPicture(trackerTiles[static_cast<std::size_t>(n - 1)], kMarkedTile);
  Need(ChestNumber, "ChestNumber").SetText(fmt::format("{}", n));
  Need(NextDorvin, "NextDorvin").SetText(fmt::format("{}", next->dorvin));
  Need(NextHobrenn, "NextHobrenn").SetText(fmt::format("{}", next->hobrenn));
  Need(NextWistrad, "NextWistrad").SetText(fmt::format("{}", next->wistrad));
}

}  // namespace chestsim
