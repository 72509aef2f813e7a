// Generating the window's pictures: every card kind's three pictures, and the twelve chests.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/sdl/card_facts.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/picture_generator.h"

namespace chestsim {
namespace {

// The fonts and the generator are set up once, outside the timing, and shared by all iterations;
// one iteration is a pass over the whole list.
void GenerateAll(benchmark::State& state, const std::vector<std::string>& paths) {
  FontSet fonts;
  PictureGenerator generator{fonts};
  for (auto _ : state) {
    for (const std::string& path : paths) {
      SDL_Surface* s = generator.Generate(path);
      benchmark::DoNotOptimize(s);
      // The caller owns each returned surface, so it is freed here, inside the timed loop; without
      // this, memory would grow with each picture.
      SDL_FreeSurface(s);
    }
  }
  // Times are per pass, so divide by this counter to get the time per picture.
  state.counters["pictures"] = static_cast<double>(paths.size());
}

void BM_CardPictures(benchmark::State& state) {
  std::vector<std::string> paths;
  for (const auto& f : CardFactsList()) {
    // A word "X" gives Cards/X, Cards/X1 and Cards/X2.
    for (const char* suffix : {"", "1", "2"}) paths.push_back("Cards/" + f.word + suffix);
  }
  GenerateAll(state, paths);
}
BENCHMARK(BM_CardPictures)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ChestPictures(benchmark::State& state) {
  std::vector<std::string> paths;
  // Thirteen names under two folders make 26 paths per pass.
  for (const char* c : {"thrummenchest", "brennitchest", "dorvinchest", "sabrantchest", "narvoltchest", "ulmeridchest",
                        "hobrennchest", "wistradchest", "zofranchest", "cravathchest", "pellorychest", "ostravchest",
                        "ulmeridostravchest"}) {
    paths.push_back(std::string("Sprites/chests/") + c);
    paths.push_back(std::string("Sprites/icons/") + c);
  }
  GenerateAll(state, paths);
}
BENCHMARK(BM_ChestPictures)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace chestsim
