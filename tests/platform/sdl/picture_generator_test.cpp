#include "platform/sdl/picture_generator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// A picture's pixels (0xAARRGGBB, row after row).
std::vector<std::uint32_t> Pixels(SDL_Surface* s) {
  std::vector<std::uint32_t> out;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  SDL_UnlockSurface(s);
  return out;
}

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
    int share = 5;  // at least 1/share of the picture is opaque
  };
  std::vector<Family> families;
  Family tiles{{}, PictureFamily::CardTile, 100, 125}, locked{{}, PictureFamily::CardLocked, 100, 125},
      detail{{}, PictureFamily::CardDetail, 160, 200};
  for (const auto& f : CardFactsList()) {
    tiles.paths.push_back("Cards/" + f.word);
    locked.paths.push_back("Cards/" + f.word + "1");
    detail.paths.push_back("Cards/" + f.word + "2");
  }
  families.push_back(tiles);
  families.push_back(locked);
  families.push_back(detail);
  Family chests{{}, PictureFamily::Chest, 120, 120, 20};  // the humblest chests are small
  for (const char* c : {"thrummenchest", "brennitchest", "dorvinchest", "sabrantchest", "narvoltchest", "ulmeridchest",
                        "hobrennchest", "wistradchest", "zofranchest", "cravathchest", "pellorychest", "ostravchest",
                        "ulmeridostravchest"}) {
    chests.paths.push_back(std::string("Sprites/chests/") + c);
  }
  families.push_back(chests);
  families.push_back({{"Sprites/chests/gold"}, PictureFamily::Gold, 200, 200});
  families.push_back({{"Sprites/chests/elixir"}, PictureFamily::Elixir, 200, 200});
  families.push_back({{"Sprites/chests/gems"}, PictureFamily::Gems, 200, 200});
  families.push_back({{"Sprites/icons/ostravchest", "Sprites/icons/ulmeridostravchest"}, PictureFamily::ChestIcon, 104, 104});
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
      EXPECT_GT(s.opaque, s.w * s.h / fam.share) << path << " is mostly empty";
      const auto [it, fresh] = seen.emplace(s.hash, path);
      EXPECT_TRUE(fresh) << path << " looks exactly like " << it->second;
    }
  }
  EXPECT_EQ(seen.size(), 103u * 3 + 13 + 3 + 2 + 25 + 1 + 48 + 1 + 2 + 2);
}

TEST_F(PictureGeneratorTest, ChestsGrowAndChangeShapeWithTheirTier) {
  // In the chest grid's order, each chest covers more of its picture than the one before, and
  // its outline (not only its colour) differs from every other chest's.
  const char* tiers[] = {"thrummenchest", "brennitchest", "dorvinchest", "sabrantchest", "hobrennchest",
                         "wistradchest", "zofranchest", "narvoltchest", "ulmeridchest", "cravathchest",
                         "pellorychest", "ostravchest", "ulmeridostravchest"};
  std::vector<std::vector<bool>> outlines;
  int previous = 0;
  for (const char* chest : tiers) {
    SDL_Surface* s = generator.Generate(std::string("Sprites/chests/") + chest);
    ASSERT_NE(s, nullptr);
    std::vector<bool> outline;
    int covered = 0;
    for (const std::uint32_t p : Pixels(s)) {
      outline.push_back((p >> 24) > 200);
      covered += outline.back() ? 1 : 0;
    }
    EXPECT_GT(covered, previous) << chest << " is no bigger than the chest below it";
    previous = covered;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      std::size_t differing = 0, either = 0;
      for (std::size_t k = 0; k < outline.size(); ++k) {
        differing += outline[k] != outlines[i][k] ? 1 : 0;
        either += outline[k] || outlines[i][k] ? 1 : 0;
      }
      EXPECT_GT(differing, either / 10) << chest << " has the outline of " << tiers[i];
    }
    outlines.push_back(std::move(outline));
    SDL_FreeSurface(s);
  }
}

TEST_F(PictureGeneratorTest, NotOwnedTileIsGreyedOwnedTileIsColoured) {
  for (const char* word : {"Vaskolm", "Tulvane", "Amvelk"}) {
    const Summary owned = Make(std::string("Cards/") + word);
    const Summary notOwned = Make(std::string("Cards/") + word + "1");
    EXPECT_GT(owned.coloured, owned.w * owned.h / 3) << word;
    EXPECT_EQ(notOwned.coloured, 0) << word;
  }
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Whether two pixels look different to the eye: some channel differs by more than a fifth.
bool Differs(std::uint32_t a, std::uint32_t b) {
  for (const int shift : {16, 8, 0}) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > 50) return true;
  }
  return false;
}

// The picture as a coarse grid of mean colours (r, g, b per cell), whatever its size, so that
// two sizes of one design can be compared.
std::vector<float> Coarse(SDL_Surface* s) {
  constexpr int kCols = 10, kRows = 12;
  std::vector<float> sum(kCols * kRows * 3, 0.0f);
  std::vector<int> n(kCols * kRows, 0);
  const std::vector<std::uint32_t> px = Pixels(s);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t p = px[static_cast<std::size_t>(y * s->w + x)];
      const int cell = (y * kRows / s->h) * kCols + x * kCols / s->w;
      const float rgb[3] = {static_cast<float>(Channel(p, 16)), static_cast<float>(Channel(p, 8)), static_cast<float>(Channel(p, 0))};
      for (int k = 0; k < 3; ++k) sum[static_cast<std::size_t>(cell * 3 + k)] += rgb[k];
      ++n[static_cast<std::size_t>(cell)];
    }
  }
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] /= static_cast<float>(std::max(1, n[i / 3]));
  return sum;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return d;
}

TEST_F(PictureGeneratorTest, EveryTwoCardTilesDifferInManyPixels) {
  const auto& kinds = CardFactsList();
  std::vector<std::vector<std::uint32_t>> tiles;
  for (const auto& f : kinds) {
    SDL_Surface* s = generator.Generate("Cards/" + f.word);
    ASSERT_NE(s, nullptr);
    tiles.push_back(Pixels(s));
    SDL_FreeSurface(s);
  }
  // The frame, name band and cost badge are alike by rarity; the art must set every pair apart.
  const std::size_t area = tiles[0].size();
  std::size_t closest = area;
  std::string closestPair;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      std::size_t differing = 0;
      for (std::size_t k = 0; k < area; ++k) differing += Differs(tiles[i][k], tiles[j][k]) ? 1 : 0;
      if (differing < closest) {
        closest = differing;
        closestPair = kinds[i].word + " and " + kinds[j].word;
      }
    }
  }
  EXPECT_GT(closest, area / 10) << closestPair << " differ in only " << closest << " of " << area << " pixels";
}

TEST_F(PictureGeneratorTest, EachKindsThreePicturesShareItsDesign) {
  // Seen coarsely, a kind's large picture is closer to its own tile than to any other kind's;
  // its not-owned tile is its owned tile greyed, but for the lock drawn over it.
  const auto& kinds = CardFactsList();
  std::vector<std::vector<float>> tiles, details;
  for (const auto& f : kinds) {
    SDL_Surface* tile = generator.Generate("Cards/" + f.word);
    SDL_Surface* large = generator.Generate("Cards/" + f.word + "2");
    SDL_Surface* locked = generator.Generate("Cards/" + f.word + "1");
    ASSERT_TRUE(tile != nullptr && large != nullptr && locked != nullptr);
    tiles.push_back(Coarse(tile));
    details.push_back(Coarse(large));
    const std::vector<std::uint32_t> owned = Pixels(tile), greyed = Pixels(locked);
    std::size_t same = 0;
    for (std::size_t k = 0; k < owned.size(); ++k) {
      const float grey = 0.3f * static_cast<float>(Channel(owned[k], 16)) + 0.59f * static_cast<float>(Channel(owned[k], 8)) +
                         0.11f * static_cast<float>(Channel(owned[k], 0));
      same += std::abs(grey * 0.55f - static_cast<float>(Channel(greyed[k], 8))) <= 2 ? 1 : 0;
    }
    EXPECT_GT(same, owned.size() * 85 / 100) << f.word;
    SDL_FreeSurface(tile);
    SDL_FreeSurface(large);
    SDL_FreeSurface(locked);
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    std::size_t nearest = 0;
    for (std::size_t j = 1; j < tiles.size(); ++j) {
      if (Distance(details[i], tiles[j]) < Distance(details[i], tiles[nearest])) nearest = j;
    }
    EXPECT_EQ(kinds[nearest].word, kinds[i].word) << "large picture of " << kinds[i].word;
  }
}

// A text of a picture is drawn whole at kMinTextPixels or more, or not at all: never squeezed
// below it nor cut at the picture's edges. At the sizes the window draws card pictures with its
// default height of 921 pixels (a scale of 0.959): a deck slot is too small for the name and the
// cost and shows neither; a tile of the card list shows both; the large picture on the detail
// page and in the loot reveal adds its rarity and type ribbon, whole inside the art.
TEST_F(PictureGeneratorTest, TextsAreDrawnWholeAtALegibleSizeOrLeftOut) {
  ASSERT_TRUE(fonts.Ok());
  const auto uncut = [](const PixelCanvas& c, const std::string& what) {
    for (const CanvasText& t : c.Texts()) {
      EXPECT_GE(t.pixels, kMinTextPixels) << what << ": " << t.text;
      EXPECT_TRUE(t.x >= 0 && t.x + t.w <= static_cast<float>(c.Width()) && t.y >= 0 &&
                  t.y + t.h <= static_cast<float>(c.Height()))
          << what << ": " << t.text << " is cut";
    }
  };
  struct Case {
    const char* what;
    const char* suffix;
    int w, h;
    std::size_t texts;
    bool ribbon;
  };
  const Case cases[] = {
      {"deck slot", "", 60, 75, 0, false},     {"large picture in a deck slot's size", "2", 60, 75, 0, false},
      {"tile", "", 96, 120, 2, false},         {"not-owned tile", "1", 96, 120, 2, false},
      {"detail page", "2", 115, 144, 3, true}, {"loot reveal", "2", 154, 192, 3, true},
  };
  for (const auto& f : CardFactsList()) {
    const std::string ribbon = std::string(ToString(f.rarity)) + " " + std::string(ToString(f.type));
    for (const Case& c : cases) {
      const std::string what = f.word + " as " + c.what;
      const PixelCanvas canvas = generator.Draw("Cards/" + f.word + c.suffix, c.w, c.h);
      uncut(canvas, what);
      EXPECT_EQ(canvas.Texts().size(), c.texts) << what;
      const auto found = std::find_if(canvas.Texts().begin(), canvas.Texts().end(),
                                      [&](const CanvasText& t) { return t.text == ribbon; });
      ASSERT_EQ(found != canvas.Texts().end(), c.ribbon) << what;
      if (!c.ribbon) continue;
      // The art window lies 11 units inside the frame and ends 49 units above the bottom, over the
      // name's band.
      const float u = static_cast<float>(c.w) / 160;
      EXPECT_TRUE(found->x >= 11 * u && found->x + found->w <= static_cast<float>(c.w) - 11 * u) << what;
      EXPECT_TRUE(found->y >= 11 * u && found->y + found->h <= static_cast<float>(c.h) - 49 * u) << what;
    }
  }
  for (const std::string path :
       {"Sprites/icons/hitspeed", "Sprites/arenas/arena7", "Sprites/buttons/arena23", "Sprites/x"}) {
    const PictureInfo own = ClassifyPicture(path);
    for (const int divisor : {1, 4, 16}) {
      uncut(generator.Draw(path, own.width / divisor, own.height / divisor), path + " / " + std::to_string(divisor));
    }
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
