/*
 * Runs the app's callback and turns an escaping std::exception into status 1, reporting a copy of
 * its message once the catch block has ended.
 */
#include "app/refused_start.h"

#include <cstdio>
#include <exception>

namespace chestsim {

int RunOrRefuse(RunMode mode, const std::function<int()>& run, const ShowMessage& show) {
  std::string message;
  try {
    return run();
  } catch (const std::exception& e) {
    message = e.what();
  }
  std::fprintf(stderr, "chestsim: %s\n", message.c_str());
  if (mode == RunMode::Window && show) show(message);
  return 1;
}

}  // namespace chestsim
