#include "platform/resumable_routine.h"

#include <utility>

#include "platform/scene_host.h"

namespace chestsim {

namespace {
// Hands the host the routine's next step, after the wait its last step left.
void ScheduleNext(SceneHost& host, const std::shared_ptr<ResumableRoutine>& routine, const Component* owner) {
  const TimedWait* wait = routine->Current();
  host.StartRoutine({RoutineStep{wait != nullptr ? wait->seconds : 0.0f,
                                 [&host, routine, owner] {
                                   if (routine->MoveNext()) ScheduleNext(host, routine, owner);
                                 }}},
                    owner);
}
}  // namespace

void StartRoutine(SceneHost& host, std::shared_ptr<ResumableRoutine> routine, const Component* owner) {
  if (routine->MoveNext()) ScheduleNext(host, routine, owner);
}

}  // namespace chestsim
