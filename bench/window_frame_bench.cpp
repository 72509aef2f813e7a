// One frame of the window's renderer over the main scene at arena 23, under SDL's software
// renderer into a memory surface (no display needed): a whole redraw, and the frame after a
// loot tap during a chest's reveal.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "main_scene_host.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_host.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/simulated_ad_service.h"
#include "scenes/zera_durir_scene.h"

namespace chestsim {
namespace {

// The main scene in a host, drawn into a 540 x 960 surface.
class Window {
 public:
  Window() {
    store_.SetInt("trophy", 9000);
    app_ = std::make_unique<bench::MainSceneHost>(store_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    painter_ = std::make_unique<SceneRenderer>(renderer_, fonts_);
    painter_->SetOutputSize(540, 960);
    Frame();
  }
  ~Window() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    app_.reset();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Frame() {
    painter_->Draw(app_->Host().Current(), AdView{});
    SDL_RenderPresent(renderer_);
  }
  SceneRenderer& Painter() { return *painter_; }
  // One step of a Wistrad chest's reveal; a new chest once the loot is all shown.
  bool LootStep() {
    if (app_->Host().Tap("LootBoxClicked") == TapResult::Handled) return true;
    return app_->Host().Tap("WistradChestClicked") == TapResult::Handled;
  }

 private:
  MemoryPreferenceStore store_;
  std::unique_ptr<bench::MainSceneHost> app_;
  FontSet fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> painter_;
};

// Every pixel drawn anew, as each frame was before the renderer kept the scene.
void BM_WholeFrame(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    window.Painter().Invalidate();
    window.Frame();
  }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The frame after a loot tap (the tap itself is not timed). With argument 1, after a warm-up of
// reveals in which every card the chests give has been shown once: the frame then only redraws,
// where with 0 it also draws the picture of each card shown for the first time.
void BM_FrameAfterLootTap(benchmark::State& state) {
  Window window;
  if (state.range(0) != 0) {
    for (int i = 0; i < 1500; ++i) {
      if (!window.LootStep()) state.SkipWithError("the loot tap was refused");
      window.Frame();
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!window.LootStep()) state.SkipWithError("the loot tap was refused");
    state.ResumeTiming();
    window.Frame();
  }
}
BENCHMARK(BM_FrameAfterLootTap)->Arg(0)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace chestsim
