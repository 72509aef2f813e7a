/*
 * Waits for a set time, then loads the configured scene and shows the ad banner. Start hands the
 * routine to the host, and each MoveNext call runs one step: the first yields the wait, the second
 * loads and ends.
 */
#include "startup/preload.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "ads/ad_manager.h"
#include "platform/scene_host.h"

namespace chestsim {

Preload::Preload(SceneHost& host, float wait, std::string scene)
    : waitTime(wait), sceneToLoad(std::move(scene)), host_(host) {}

void Preload::Start() { StartRoutine(host_, WaitThenLoadFunction(), this); }

std::shared_ptr<ResumableRoutine> Preload::WaitThenLoadFunction() {
  return std::make_shared<WaitThenLoadRoutine>(*this);
}

bool WaitThenLoadRoutine::MoveNext() {
  switch (step_) {
    case 0: {
      // Marks the routine as finished while the step runs, so if it throws, a later call returns
      // false instead of repeating it.
      step_ = -1;
      const float wait = owner_.waitTime;
      // A negative, infinite or NaN wait becomes 0.
      current_ = TimedWait{std::isfinite(wait) && wait > 0 ? wait : 0.0f};
      step_ = 1;
      return true;
    }
    case 1:
      step_ = -1;
      owner_.Host().LoadScene(owner_.sceneToLoad);
      AdManager::Require().ShowBanner();
      return false;
    default:
      return false;
  }
}

void WaitThenLoadRoutine::Reset() { throw std::logic_error("the splash routine cannot be rewound"); }

}  // namespace chestsim
