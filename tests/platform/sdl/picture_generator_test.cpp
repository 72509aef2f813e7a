#include "platform/sdl/picture_generator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/card_facts.h"

namespace chestsim {
namespace {

struct Summary {
  int w = 0;
  int h = 0;
  std::uint64_t hash = 0;
  int opaque = 0;    // pixels with alpha above half
  int coloured = 0;  // pixels whose channels differ noticeably
};

Summary Summarize(SDL_Surface* s) {
  Summary out{s->w, s->h, 1469598103934665603ull, 0, 0};
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t p = row[x];
      out.hash = (out.hash ^ p) * 1099511628211ull;
      if ((p >> 24) > 128) ++out.opaque;
      const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
      if (std::abs(r - g) > 12 || std::abs(g - b) > 12 || std::abs(r - b) > 12) ++out.coloured;
    }
  }
  SDL_UnlockSurface(s);
  return out;
}

class PictureGeneratorTest : public ::testing::Test {
 protected:
  Summary Make(const std::string& path) {
    SDL_Surface* s = generator.Generate(path);
    EXPECT_NE(s, nullptr) << path;
    if (s == nullptr) return {};
    const Summary sum = Summarize(s);
    SDL_FreeSurface(s);
    return sum;
  }
  FontSet fonts;
  PictureGenerator generator{fonts};
};

TEST_F(PictureGeneratorTest, EveryPathFamilyYieldsDistinctPicturesOfItsSize) {
  ASSERT_TRUE(fonts.Ok()) << "no font found through fontconfig";
  struct Family {
    std::vector<std::string> paths;
    PictureFamily family;
    int w, h;
  };
  std::vector<Family> families;
  Family tiles{{}, PictureFamily::CardTile, 160, 200}, locked{{}, PictureFamily::CardLocked, 160, 200},
      detail{{}, PictureFamily::CardDetail, 320, 400};
  for (const auto& f : CardFactsList()) {
    tiles.paths.push_back("Cards/" + f.word);
    locked.paths.push_back("Cards/" + f.word + "1");
    detail.paths.push_back("Cards/" + f.word + "2");
  }
  families.push_back(tiles);
  families.push_back(locked);
  families.push_back(detail);
  Family chests{{}, PictureFamily::Chest, 256, 256};
  for (const char* c : {"thrummenchest", "brennitchest", "dorvinchest", "sabrantchest", "narvoltchest", "ulmeridchest",
                        "hobrennchest", "wistradchest", "zofranchest", "cravathchest", "pellorychest", "ostravchest",
                        "ulmeridostravchest"}) {
    chests.paths.push_back(std::string("Sprites/chests/") + c);
  }
  families.push_back(chests);
  families.push_back({{"Sprites/chests/gold"}, PictureFamily::Gold, 256, 256});
  families.push_back({{"Sprites/chests/gems"}, PictureFamily::Gems, 256, 256});
  families.push_back({{"Sprites/icons/ostravchest", "Sprites/icons/ulmeridostravchest"}, PictureFamily::ChestIcon, 128, 128});
  Family icons{{}, PictureFamily::Icon, 96, 96};
  for (const char* i : {"hitspeed", "deploy", "range", "target", "count", "speed", "transport", "dashrange", "spawn",
                        "frozen", "boost", "radius", "hp", "chp", "dmg", "dmgdps", "areadmg", "dd", "crown", "level",
                        "mcom", "mrare", "mepic", "mleg", "hps"}) {
    icons.paths.push_back(std::string("Sprites/icons/") + i);
  }
  families.push_back(icons);
  families.push_back({{"Sprites/icons/hand2"}, PictureFamily::Marker, 160, 200});
  Family backgrounds{{}, PictureFamily::ArenaBackground, 540, 320}, buttons{{}, PictureFamily::ArenaButton, 256, 256};
  for (int n = 0; n < 24; ++n) {
    backgrounds.paths.push_back("Sprites/arenas/arena" + std::to_string(n));
    buttons.paths.push_back("Sprites/buttons/arena" + std::to_string(n));
  }
  families.push_back(backgrounds);
  families.push_back(buttons);
  families.push_back({{"Sprites/CardList"}, PictureFamily::CardList, 160, 200});
  families.push_back({{"Sprites/green", "Sprites/blue"}, PictureFamily::Bar, 256, 40});
  families.push_back({{"Sprites/somethingelse", "Other/path"}, PictureFamily::Other, 128, 128});

  std::map<std::uint64_t, std::string> seen;
  for (const Family& fam : families) {
    for (const std::string& path : fam.paths) {
      const PictureInfo info = ClassifyPicture(path);
      EXPECT_EQ(info.family, fam.family) << path;
      const Summary s = Make(path);
      EXPECT_EQ(s.w, fam.w) << path;
      EXPECT_EQ(s.h, fam.h) << path;
      EXPECT_GT(s.opaque, s.w * s.h / 5) << path << " is mostly empty";
      const auto [it, fresh] = seen.emplace(s.hash, path);
      EXPECT_TRUE(fresh) << path << " looks exactly like " << it->second;
    }
  }
  EXPECT_EQ(seen.size(), 103u * 3 + 13 + 2 + 2 + 25 + 1 + 48 + 1 + 2 + 2);
}

TEST_F(PictureGeneratorTest, NotOwnedTileIsGreyedOwnedTileIsColoured) {
  for (const char* word : {"Vaskolm", "Tulvane", "Amvelk"}) {
    const Summary owned = Make(std::string("Cards/") + word);
    const Summary notOwned = Make(std::string("Cards/") + word + "1");
    EXPECT_GT(owned.coloured, owned.w * owned.h / 3) << word;
    EXPECT_EQ(notOwned.coloured, 0) << word;
  }
}

TEST(ClassifyPictureTest, NearMissesAreNotMistakenForKnownFamilies) {
  struct Case {
    const char* path;
    PictureFamily family;
  };
  const Case cases[] = {
      {"Cards/Karnveld", PictureFamily::Other},  // no card kind of its own
      {"Cards/Vaskolm3", PictureFamily::Other},   {"Cards/", PictureFamily::Other},
      {"Sprites/arenas/arena24", PictureFamily::Other}, {"Sprites/arenas/arena-1", PictureFamily::Other},
      {"Sprites/buttons/arena007", PictureFamily::Other}, {"Sprites/chests/nochest", PictureFamily::Other},
      {"Sprites/icons/unknown", PictureFamily::Other}, {"Sprites/arenas/arena23", PictureFamily::ArenaBackground},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyPicture(c.path).family, c.family) << c.path;
}

}  // namespace
}  // namespace chestsim
