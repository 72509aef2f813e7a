// chestsim: entry point. Picks the backend and starts the app.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("chestsim: nothing to run yet\n", stderr);
  return 0;
}
