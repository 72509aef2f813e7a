/*
 * Lays out a fixed title screen and attaches the components that run behind it. The loader and the
 * loading bar get the same wait time but never talk to each other: the bar measures time on the
 * host's clock from its own start, so it shows time elapsed, not work done.
 */
#include "scenes/splash_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "platform/scene.h"
#include "platform/scene_host.h"
#include "scenes/app_scenes.h"
#include "startup/preload.h"

namespace chestsim {

namespace {

constexpr float kWidth = 540;
constexpr float kHeight = 960;
constexpr float kBarWidth = 300;

// Fills the loading bar as the loader's wait runs out.
class LoadingBar final : public Component {
 public:
  LoadingBar(SceneHost& host, UiImage& bar, float seconds) : host_(host), bar_(bar), seconds_(seconds) {}

  void Start() override {
    began_ = host_.Time();
    bar_.SetScaleX(0);
  }
  void Update() override {
    const double elapsed = host_.Time() - began_;
    // With a wait of 1 s, 0.25 s elapsed gives 0.25. A zero, negative, infinite or NaN wait shows
    // a full bar at once and avoids the division.
    const float filled = std::isfinite(seconds_) && seconds_ > 0 ? static_cast<float>(elapsed / seconds_) : 1.0f;
    // Updates that come after the wait has run out keep the bar at full width.
    bar_.SetScaleX(std::clamp(filled, 0.0f, 1.0f));
  }

 private:
  SceneHost& host_;
  UiImage& bar_;
  float seconds_;
  double began_ = 0;
};

}  // namespace

void BuildSplashScene(Scene& scene, SceneHost& host, float waitTime) {
  scene.AddImage("SplashBackground", nullptr, Rect{0, 0, kWidth, kHeight}).color = Color{22, 30, 54, 255};
  UiText& title = scene.AddText("SplashTitle", nullptr, Rect{0, 330, kWidth, 90}, 1);
  title.SetText("chestsim");
  title.fontSize = 64;
  title.bold = true;
  title.color = Color{255, 214, 90, 255};
  UiText& subtitle = scene.AddText("SplashSubtitle", nullptr, Rect{0, 420, kWidth, 40}, 1);
  subtitle.SetText("Chests, cards and goals");
  subtitle.fontSize = 22;
  subtitle.color = Color{190, 198, 220, 255};
  UiText& loading = scene.AddText("SplashLoadingText", nullptr, Rect{0, 560, kWidth, 32}, 1);
  loading.SetText("Loading\u2026");
  loading.fontSize = 20;
  loading.color = Color{190, 198, 220, 255};
  // Centred: (540 - 300) / 2 puts the left edge at 120. Back and fill share this rectangle, so the
  // fill covers the back exactly at scale 1.
  const Rect barRect{(kWidth - kBarWidth) / 2, 600, kBarWidth, 14};
  scene.AddImage("SplashLoadingBarBack", nullptr, barRect, 1).color = Color{20, 24, 36, 255};
  UiImage& bar = scene.AddImage("SplashLoadingBar", nullptr, barRect, 2);
  bar.color = Color{82, 190, 96, 255};

  scene.AddComponent(std::make_unique<AdManager>(host, std::string(kBannerUnitId), std::string(kInterstitialUnitId)));
  scene.AddComponent(std::make_unique<Preload>(host, waitTime, std::string(kMainScene)));
  scene.AddComponent(std::make_unique<LoadingBar>(host, bar, waitTime));
}

}  // namespace chestsim
