// Preload: the splash loader. Its Start runs WaitThenLoadFunction once: the routine waits
// `waitTime` seconds of frame time, then asks for the scene `sceneToLoad` and has the advert
// manager show the banner, in that order. The banner is requested while the splash scene is
// still current; the load takes effect once that step has returned.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/resumable_routine.h"

namespace chestsim {

class SceneHost;

class Preload final : public Component {
 public:
  Preload(SceneHost& host, float wait, std::string scene);

  // Scene settings: seconds on the splash scene, and the scene that follows it.
  float waitTime;
  std::string sceneToLoad;

  void Start() override;

  // A new run of the loader's routine: step 0, this loader as owner.
  [[nodiscard]] std::shared_ptr<ResumableRoutine> WaitThenLoadFunction();

  [[nodiscard]] SceneHost& Host() const noexcept { return host_; }

 private:
  SceneHost& host_;
};

// The loader's routine. Step 0: hand over a wait of `waitTime` seconds (0 for a negative or
// non-finite value, so the splash can never hang). Step 1: load `sceneToLoad`, then show the
// banner through the registered advert manager (failing when there is none). Finished (-1, or
// any other value): does nothing. It cannot be rewound.
class WaitThenLoadRoutine final : public ResumableRoutine {
 public:
  explicit WaitThenLoadRoutine(Preload& owner) : owner_(owner) {}

  bool MoveNext() override;
  [[nodiscard]] const TimedWait* Current() const override { return current_ ? &*current_ : nullptr; }
  void Reset() override;

  [[nodiscard]] std::int32_t Step() const noexcept { return step_; }

 private:
  std::int32_t step_ = 0;  // 0 before the first step, 1 while waiting, -1 once finished
  std::optional<TimedWait> current_;
  Preload& owner_;
};

}  // namespace chestsim
