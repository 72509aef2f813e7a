// SceneHost: loads scenes by name, runs their components and dispatches taps.
//
// - Scenes are registered by name with a builder that creates their elements and components.
// - LoadScene takes effect after the calling dispatch returns; the old scene is destroyed,
//   persistent components (AddPersistent) survive.
// - Each component's Start runs once before its first frame; Update runs every frame.
// - Routines: delayed steps whose waits are measured in frame time.
// - Every dispatch (a handler, a Start, a frame's Update, a routine step) runs inside a
//   failure boundary: an exception ends that dispatch only, what it changed stays, nothing is
//   printed. After a dispatch that wrote to the preference store, the host commits it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace chestsim {

class SceneHost;
using SceneBuilder = std::function<void(Scene&, SceneHost&)>;

// One step of a routine: wait this much frame time, then run the action.
struct RoutineStep {
  float waitSeconds = 0;
  std::function<void()> action;
};

class SceneHost {
 public:
  explicit SceneHost(Services services);
  ~SceneHost();
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  [[nodiscard]] Services& GetServices() noexcept { return services_; }

  void RegisterScene(std::string name, SceneBuilder build);
  // Requests a scene load; applied by ApplyPending (the host calls it after each dispatch).
  void LoadScene(std::string name);
  // Applies a pending scene load, if any. Returns whether a scene was loaded.
  bool ApplyPending();
  // The current scene, or null before the first load.
  [[nodiscard]] Scene* Current() noexcept { return current_.get(); }

  // Keeps a component alive across scene loads (its Start still runs before its first frame).
  Component& AddPersistent(std::unique_ptr<Component> component);

  // Runs one frame: pending Starts, then every Update, then due routine steps, then ApplyPending.
  void Frame(float dt);
  [[nodiscard]] float Time() const noexcept { return time_; }

  // Starts a routine; its steps run in order as frame time passes.
  void StartRoutine(std::vector<RoutineStep> steps);

  // Calls the button handler of an effectively shown element, inside the failure boundary,
  // then applies a pending scene load. Returns false (with a reason) when the element does not
  // exist, carries no button or is not effectively shown.
  bool Tap(std::string_view elementName, std::string* why = nullptr);

  // Runs one dispatch inside the failure boundary; commits the store if it was written.
  // Returns false when the dispatch failed.
  bool Dispatch(const std::function<void()>& work);

 private:
  struct Routine;
  void StartPending();

  Services services_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::unique_ptr<Scene> current_;
  std::string pending_;
  bool hasPending_ = false;
  std::vector<std::unique_ptr<Component>> persistent_;
  std::vector<Component*> started_;
  std::vector<std::unique_ptr<Routine>> routines_;
  float time_ = 0;
};

}  // namespace chestsim
