// ResumableRoutine: a routine written as an object that the scene host resumes one step at a
// time. Each step may hand the host a timed wait; the next step runs once that much frame time
// has passed, never in the frame that began the wait.
#pragma once

#include <memory>

namespace chestsim {

class Component;
class SceneHost;

// A wait of frame time, handed to the host by a routine step.
struct TimedWait {
  float seconds = 0;
};

class ResumableRoutine {
 public:
  virtual ~ResumableRoutine() = default;
  // Runs one step; true while a further step follows.
  virtual bool MoveNext() = 0;
  // The wait the last step handed over, or null for none (the next step then runs next frame).
  [[nodiscard]] virtual const TimedWait* Current() const = 0;
  // Starts the routine over; routines that cannot be rewound throw std::logic_error.
  virtual void Reset() = 0;
};

// Runs the routine's first step now, then each further one as the host's frames pass its waits.
// The routine belongs to `owner` as for SceneHost::StartRoutine. A failing step ends it.
void StartRoutine(SceneHost& host, std::shared_ptr<ResumableRoutine> routine, const Component* owner);

}  // namespace chestsim
