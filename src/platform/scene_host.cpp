#include "platform/scene_host.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace chestsim {

namespace {
// Slack for waits measured against summed float frame times (120 frames of 1/60 s are 2 s).
constexpr double kTimeSlack = 1e-5;

// Runs `work`; whatever it throws is counted as a failure and its message kept. False on a failure.
template <class Work>
bool Guarded(const Work& work, int& failures, std::string& lastFailure) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    lastFailure = e.what();
  } catch (...) {
    // Whatever else is thrown ends the dispatch the same way.
    lastFailure = "unknown failure";
  }
  ++failures;
  return false;
}
}  // namespace

struct SceneHost::Routine {
  std::vector<RoutineStep> steps;
  std::size_t next = 0;
  double waitBegan = 0;          // frame time when the current wait began
  std::uint64_t waitFrame = 0;   // frame count when the current wait began
  const Component* owner = nullptr;
  bool finished = false;
};

SceneHost::SceneHost(Services services) : services_(std::move(services)) { services_.scenes = this; }

SceneHost::~SceneHost() {
  routines_.clear();
  current_.reset();
  persistent_.clear();
}

void SceneHost::RegisterScene(std::string name, SceneBuilder build) {
  for (auto& [n, b] : builders_) {
    if (n == name) {
      b = std::move(build);
      return;
    }
  }
  builders_.emplace_back(std::move(name), std::move(build));
}

bool SceneHost::HasScene(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](const auto& entry) { return entry.first == name; });
}

void SceneHost::LoadScene(std::string name) {
  if (!HasScene(name)) throw std::invalid_argument("no scene " + name);
  pending_ = std::move(name);
  hasPending_ = true;
}

void SceneHost::DestroyScene() {
  // Routines of the scene go with it; those of persistent owners stay.
  std::erase_if(routines_, [&](const std::unique_ptr<Routine>& r) {
    return r->owner == nullptr || !IsPersistent(*r->owner);
  });
  if (current_ != nullptr) {
    for (const auto& c : current_->Components()) started_.erase(c.get());
  }
  current_.reset();
}

bool SceneHost::ApplyPending() {
  if (!hasPending_ || dispatchDepth_ > 0) return false;
  hasPending_ = false;
  reloadForSave_ = false;
  const std::string name = std::move(pending_);
  pending_.clear();
  DestroyScene();

  SceneBuilder build;
  for (const auto& [n, b] : builders_) {
    if (n == name) build = b;
  }
  current_ = std::make_unique<Scene>(name);
  // A builder that fails leaves what it built so far; the app goes on with it. A scene whose
  // pop-up Escape could not close fails its build.
  if (build) {
    Dispatch([&] {
      build(*current_, *this);
      current_->CheckCloseButtons();
    });
  }
  StartPending();
  return true;
}

Component& SceneHost::AddPersistent(std::unique_ptr<Component> component) {
  if (component == nullptr) throw std::invalid_argument("null persistent component");
  persistent_.push_back(std::move(component));
  return *persistent_.back();
}

void SceneHost::MakePersistent(Component& component) {
  if (IsPersistent(component)) return;
  if (current_ != nullptr) {
    if (auto owned = current_->ReleaseComponent(component)) {
      persistent_.push_back(std::move(owned));
      return;
    }
  }
  throw std::logic_error("component not held by the host");
}

bool SceneHost::IsPersistent(const Component& component) const noexcept {
  return std::any_of(persistent_.begin(), persistent_.end(),
                     [&](const std::unique_ptr<Component>& p) { return p.get() == &component; });
}

std::vector<Component*> SceneHost::LiveComponents() const {
  std::vector<Component*> all;
  all.reserve(persistent_.size() + (current_ ? current_->Components().size() : 0));
  for (const auto& p : persistent_) all.push_back(p.get());
  if (current_ != nullptr) {
    for (const auto& c : current_->Components()) all.push_back(c.get());
  }
  return all;
}

void SceneHost::StartPending() {
  starting_ = true;
  // A Start may add components; those start in the same pass.
  for (bool any = true; any;) {
    any = false;
    for (Component* c : LiveComponents()) {
      if (started_.contains(c)) continue;
      started_.insert(c);  // once, even when Start fails
      any = true;
      Dispatch([c] { c->Start(); });
    }
  }
  starting_ = false;
}

void SceneHost::Frame(float dt) {
  if (dispatchDepth_ > 0) return;
  ++frames_;
  // The frame's time holds for everything the frame runs, its Starts included.
  if (std::isfinite(dt) && dt > 0) time_ += static_cast<double>(dt);
  // Each delivered event is a dispatch of its own: a failing event handler ends only itself.
  // A dispatch whose save failed has its scene reloaded before the next one runs.
  if (services_.ads != nullptr) {
    services_.ads->Tick([this](const std::function<void()>& handle) {
      Dispatch(handle);
      if (reloadForSave_) ApplyPending();
    });
  }
  StartPending();
  for (Component* c : LiveComponents()) {
    if (reloadForSave_) break;
    if (started_.contains(c)) Dispatch([c] { c->Update(); });
  }
  if (!reloadForSave_) RunRoutines();
  ApplyPending();
}

void SceneHost::StartRoutine(std::vector<RoutineStep> steps, const Component* owner) {
  auto routine = std::make_unique<Routine>();
  routine->steps = std::move(steps);
  routine->waitBegan = time_;
  routine->waitFrame = frames_;
  routine->owner = owner;
  routine->finished = routine->steps.empty();
  routines_.push_back(std::move(routine));
}

void SceneHost::RunRoutines() {
  // Steps may start further routines; those wait for a later frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && !reloadForSave_; ++i) {
    Routine& r = *routines_[i];
    if (r.finished || r.waitFrame >= frames_) continue;
    const RoutineStep& step = r.steps[r.next];
    if (time_ - r.waitBegan + kTimeSlack < static_cast<double>(step.waitSeconds)) continue;
    const std::function<void()> action = step.action;
    ++r.next;
    r.finished = r.next >= r.steps.size();
    r.waitBegan = time_;
    r.waitFrame = frames_;
    // A failing step ends its routine.
    if (action && !Dispatch(action)) r.finished = true;
  }
  std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) { return r->finished; });
}

UiElement* SceneHost::Tappable(std::string_view elementName, std::string* why) const {
  auto refuse = [&](std::string reason) -> UiElement* {
    if (why != nullptr) *why = std::move(reason);
    return nullptr;
  };
  if (dispatchDepth_ > 0) return refuse("a dispatch is running");
  if (current_ == nullptr) return refuse("no scene is loaded");
  UiElement* element = current_->Find(elementName);
  if (element == nullptr) return refuse("no element " + std::string(elementName));
  if (!element->HasButton()) return refuse(std::string(elementName) + " has no button");
  if (!element->EffectivelyShown()) return refuse(std::string(elementName) + " is not shown");
  return element;
}

TapResult SceneHost::Tap(std::string_view elementName, std::string* why) {
  const UiElement* element = Tappable(elementName, why);
  if (element == nullptr) return TapResult::Refused;
  // A copy: the handler may rebind the button or request a load that destroys the element.
  const std::function<void()> handler = element->OnClick();
  const bool ok = Dispatch(handler);
  ApplyPending();
  return ok ? TapResult::Handled : TapResult::Failed;
}

bool SceneHost::Dispatch(const std::function<void()>& work) {
  ++dispatchDepth_;
  bool ok = Guarded(work, failures_, lastFailure_);
  --dispatchDepth_;
  if (dispatchDepth_ > 0) return ok;
  // What the dispatch wrote stays, failed or not: the components store what they put off,
  // then the store is committed.
  for (const auto& p : persistent_) ok = Guarded([&] { p->WritePending(); }, failures_, lastFailure_) && ok;
  if (current_ != nullptr) {
    for (const auto& c : current_->Components()) {
      ok = Guarded([&] { c->WritePending(); }, failures_, lastFailure_) && ok;
    }
  }
  if (services_.store != nullptr) {
    try {
      if (services_.store->Dirty()) services_.store->Commit();
    } catch (const std::exception& e) {
      ok = false;
      ++failures_;
      lastFailure_ = e.what();
      saveFailure_ = e.what();
      // The store holds what it held before the dispatch; the game's memory goes back to it too.
      if (!starting_ && current_ != nullptr) {
        if (!hasPending_) LoadScene(current_->Name());
        reloadForSave_ = true;
      }
    }
  }
  return ok;
}

std::optional<std::string> SceneHost::TakeSaveFailure() {
  std::optional<std::string> failure = std::move(saveFailure_);
  saveFailure_.reset();
  return failure;
}

void BindButton(UiElement& element, std::function<void()> handler) { element.SetOnClick(std::move(handler)); }

}  // namespace chestsim
