// The rewarded-video button and the reward its event pays.
#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/inventory/inventory.h"
#include "model/saturating.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"

namespace chestsim {

void ChestOpener::ListenToRewardedVideo() {
  if (services_.ads == nullptr) return;
  // Delivered by the scene host between frames, each event a dispatch of its own; the
  // subscription ends with this controller, so a replaced one is never called.
  rewardedVideoEvents_ = AdSubscription(*services_.ads, [this](std::string_view eventName, std::string_view msg) {
    onRewardedVideoEvent(eventName, msg);
  });
}

void ChestOpener::ShowRewardedAdVideo() {
  // The loot reveal covers the button: no video starts (and no reload drops loot) mid-reveal.
  if (loot.StatsCanvas->IsActive()) return;
  Play(sounds.clickButton);
  AdService& ads = Need(services_.ads, "ads");
  if (!ads.RewardedReady()) ads.LoadRewarded(services_.settings.rewardedId);
  ads.ShowRewarded();
}

void ChestOpener::onRewardedVideoEvent(std::string_view eventName, std::string_view /*msg*/) {
  if (eventName != kRewardEarned) return;
  Inventory& i = Need(inv.get(), "inv");
  i.gem = SatAdd(i.gem, 2500);
  i.gold = SatAdd(i.gold, 10000);
  i.trophy = SatAdd(i.trophy, 20);
  i.exp = SatAdd(i.exp, 150);
  i.elixir = SatAdd(i.elixir, 1000);
  tvZendryCount = SatAdd(tvZendryCount, 1);
  QuestRewards();
  Save();
  Inventory& after = Need(inv.get(), "inv");
  after.Write();
  status.BarGems->SetText(fmt::format("{}", after.gem));
  Need(services_.scenes, "scenes").LoadScene(sceneName_);
}

}  // namespace chestsim
