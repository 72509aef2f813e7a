// SceneHost: loads scenes by name, runs their components and dispatches taps.
//
// - Scenes are registered by name with a builder that creates their elements and components.
// - LoadScene takes effect after the calling dispatch returns; the old scene is destroyed,
//   persistent components (AddPersistent, MakePersistent) survive. A scene object that listens
//   to the ad service holds an AdSubscription, which ends with it.
// - Each component's Start runs once before its first frame (persistent components first, then
//   the scene's, in the order added); Update runs every frame.
// - Routines: delayed steps whose waits are measured in frame time. A step runs in a later frame
//   than the one in which its wait began, and a routine runs at most one step per frame. A
//   routine goes with the scene unless its owner is a persistent component.
// - Every dispatch (a handler, a Start, an Update, a routine step, an ad event, a scene build)
//   runs inside a failure boundary: whatever it throws ends that dispatch only; what it changed
//   stays, nothing is printed, and the host counts the failure and keeps its message. After the
//   outermost dispatch, every component's WritePending runs (each inside the boundary), then the
//   host commits the preference store if it was written; a commit that throws counts as a
//   failure of that dispatch.
// - A dispatch whose save fails is undone as a whole: the store has taken its writes back, and
//   the current scene is loaded afresh from the store (unless the dispatch asked for a load of its
//   own) before any other dispatch runs, so nothing of the game's memory from that dispatch is
//   written later. A Start or a scene build is not reloaded for it: it has only read the store.
//   The failure's message waits for TakeSaveFailure, for the window to tell the player.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/services.h"

namespace chestsim {

class SceneHost;
using SceneBuilder = std::function<void(Scene&, SceneHost&)>;

// One step of a routine: wait this much frame time, then run the action.
struct RoutineStep {
  float waitSeconds = 0;
  std::function<void()> action;
};

enum class TapResult {
  Refused,  // no such element, no button, or not effectively shown; nothing ran
  Handled,  // the handler ran to its end
  Failed,   // the handler ended by a failure (caught by the boundary)
};

class SceneHost : public SceneLoader {
 public:
  // Takes the services and sets itself as their scene loader.
  explicit SceneHost(Services services);
  ~SceneHost() override;
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  [[nodiscard]] Services& GetServices() noexcept { return services_; }

  void RegisterScene(std::string name, SceneBuilder build);
  [[nodiscard]] bool HasScene(std::string_view name) const;
  // Requests a scene load; applied by ApplyPending once the current dispatch has returned.
  // Throws std::invalid_argument for a name that is not registered.
  void LoadScene(std::string name) override;
  // Applies a pending scene load, if any, and runs the new scene's Starts. Does nothing while a
  // dispatch is running. Returns whether a scene was loaded.
  bool ApplyPending();
  // The current scene, or null before the first load.
  [[nodiscard]] Scene* Current() noexcept { return current_.get(); }

  // Keeps a component alive across scene loads (its Start still runs before its first frame).
  Component& AddPersistent(std::unique_ptr<Component> component);
  // Moves a component of the current scene into the persistent set; no-op when it is already
  // persistent. Throws std::logic_error for a component the host does not hold.
  void MakePersistent(Component& component);
  [[nodiscard]] bool IsPersistent(const Component& component) const noexcept;

  // Runs one frame: the ad service's tick (each event delivered as a dispatch), pending Starts, every Update, due routine steps,
  // then ApplyPending.
  void Frame(float dt);
  // Frame time elapsed so far, in seconds.
  [[nodiscard]] double Time() const noexcept { return time_; }
  [[nodiscard]] std::uint64_t FrameCount() const noexcept { return frames_; }

  // Starts a routine; its steps run in order as frame time passes. The routine belongs to
  // `owner` when given (and survives scene loads if the owner is persistent), else to the scene.
  void StartRoutine(std::vector<RoutineStep> steps, const Component* owner = nullptr);
  [[nodiscard]] std::size_t RoutineCount() const noexcept { return routines_.size(); }

  // Calls the button handler of an effectively shown element of the current scene, inside the
  // failure boundary, then applies a pending scene load. On Refused, `why` gets the reason.
  TapResult Tap(std::string_view elementName, std::string* why = nullptr);
  // The element that Tap would call the handler of now, or null with `why` (when given) set to
  // the reason Tap would refuse.
  [[nodiscard]] UiElement* Tappable(std::string_view elementName, std::string* why = nullptr) const;

  // Runs one dispatch inside the failure boundary; the outermost dispatch then commits the
  // store if it was written. Returns false when the dispatch or its commit failed.
  bool Dispatch(const std::function<void()>& work);

  // Why the last save that failed did so, once (none when none failed since the last call).
  [[nodiscard]] std::optional<std::string> TakeSaveFailure();

  // Failures caught by the boundary so far, and the message of the last one (for tests).
  [[nodiscard]] int FailureCount() const noexcept { return failures_; }
  [[nodiscard]] const std::string& LastFailure() const noexcept { return lastFailure_; }

 private:
  struct Routine;
  void StartPending();
  void RunRoutines();
  void DestroyScene();
  [[nodiscard]] std::vector<Component*> LiveComponents() const;

  Services services_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::unique_ptr<Scene> current_;
  std::string pending_;
  bool hasPending_ = false;
  std::vector<std::unique_ptr<Component>> persistent_;
  std::unordered_set<const Component*> started_;
  std::vector<std::unique_ptr<Routine>> routines_;
  double time_ = 0;
  std::uint64_t frames_ = 0;
  int dispatchDepth_ = 0;
  bool starting_ = false;       // Starts are running
  bool reloadForSave_ = false;  // a save failed: the scene is reloaded before the next dispatch
  std::optional<std::string> saveFailure_;
  int failures_ = 0;
  std::string lastFailure_;
};

// Makes `element` a button that runs `handler` when tapped.
void BindButton(UiElement& element, std::function<void()> handler);

}  // namespace chestsim
