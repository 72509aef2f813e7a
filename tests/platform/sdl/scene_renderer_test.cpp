#include "platform/sdl/scene_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/picture_generator.h"
#include "platform/simulated_ad_service.h"
#include "platform/sprite_library.h"

namespace chestsim {
namespace {

// Draws into a 540 x 960 memory surface through SDL's software renderer: no display needed.
class SceneRendererTest : public ::testing::Test {
 protected:
  SceneRendererTest() : scene("test") {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    painter = std::make_unique<SceneRenderer>(renderer, fonts);
    painter->SetOutputSize(540, 960);
    root = &scene.AddPanel("Root", nullptr, Rect{0, 0, 540, 960});
  }
  ~SceneRendererTest() override {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void Draw(AdView ads = {}) {
    painter->Draw(&scene, ads);
    SDL_RenderPresent(renderer);
  }
  std::uint32_t At(int x, int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    return row[x] & 0xFFFFFFu;
  }
  bool IsRed(int x, int y) const { return At(x, y) == 0xFF0000u; }
  // Pixels in a box that are neither the canvas background nor black.
  int Inked(Rect r, std::uint32_t rgb) const {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) n += At(x, y) == rgb ? 1 : 0;
    }
    return n;
  }

  FontSet fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> painter;
  Scene scene;
  UiPanel* root = nullptr;
};

constexpr Color kRed{255, 0, 0, 255};

TEST_F(SceneRendererTest, BarScalesFromItsLeftEdgeWithinItsTrackAndNonFiniteScalesDrawNothing) {
  UiImage& bar = scene.AddImage("Bar", root, Rect{100, 100, 200, 20}, 1);
  bar.color = kRed;
  struct Case {
    float scale;
    bool leftRed, midRed, farRed;
  };
  const Case cases[] = {
      {1, true, true, false},
      {0.25f, true, false, false},
      {1.5f, true, true, false},  // past 100 %: clipped to the track
      {1e30f, true, true, false},
      {0, false, false, false},
      {std::numeric_limits<float>::quiet_NaN(), false, false, false},
      {std::numeric_limits<float>::infinity(), false, false, false},
      {-1, false, false, false},
  };
  for (const Case& c : cases) {
    bar.SetScaleX(c.scale);
    Draw();
    EXPECT_EQ(IsRed(105, 110), c.leftRed) << c.scale;
    EXPECT_EQ(IsRed(250, 110), c.midRed) << c.scale;
    EXPECT_EQ(IsRed(350, 110), c.farRed) << c.scale;
  }
}

// A shown pop-up dims everything drawn under it, and only that.
TEST_F(SceneRendererTest, ModalPanelDimsWhatLiesUnderIt) {
  UiImage& under = scene.AddImage("Under", root, Rect{0, 0, 100, 100}, 1);
  under.color = kRed;
  UiPanel& popup = scene.AddPanel("Popup", root, Rect{200, 200, 100, 100}, 5);
  UiImage& inside = scene.AddImage("Inside", &popup, Rect{0, 0, 100, 100}, 6);
  inside.color = kRed;
  popup.modal = true;
  Draw();
  EXPECT_FALSE(IsRed(50, 50)) << "what lies under the pop-up is dimmed";
  EXPECT_TRUE(IsRed(250, 250)) << "the pop-up itself is not";
  popup.SetActive(false);
  Draw();
  EXPECT_TRUE(IsRed(50, 50));
}

TEST_F(SceneRendererTest, HiddenPanelHidesItsChildrenAndScrolledListIsClipped) {
  UiPanel& popup = scene.AddPanel("Popup", root, Rect{0, 0, 540, 300}, 1);
  UiImage& inside = scene.AddImage("Inside", &popup, Rect{10, 10, 50, 50}, 2);
  inside.color = kRed;
  UiPanel& list = scene.AddPanel("List", root, Rect{0, 400, 540, 200}, 1);
  list.scrollable = true;
  list.contentHeight = 1000;
  UiImage& row = scene.AddImage("Row", &list, Rect{0, 150, 540, 100}, 2);
  row.color = kRed;

  Draw();
  EXPECT_TRUE(IsRed(20, 20));
  EXPECT_TRUE(IsRed(20, 590));
  EXPECT_FALSE(IsRed(20, 620)) << "the row's lower part lies outside the list";

  popup.SetActive(false);
  list.scrollY = 200;  // the row moves to 350 .. 450, above the list's top at 400
  Draw();
  EXPECT_FALSE(IsRed(20, 20));
  EXPECT_TRUE(IsRed(20, 420));
  EXPECT_FALSE(IsRed(20, 390));
  EXPECT_FALSE(IsRed(20, 455));
}

TEST_F(SceneRendererTest, LineFeedBreaksTheLineAndAlignmentPlacesIt) {
  ASSERT_TRUE(fonts.Ok());
  UiText& text = scene.AddText("Text", root, Rect{0, 100, 540, 200}, 1);
  text.color = Color{255, 255, 0, 255};
  text.fontSize = 30;
  text.SetText("Gold");
  Draw();
  const int oneLine = Inked(Rect{0, 100, 540, 200}, 0xFFFF00u);
  EXPECT_GT(oneLine, 50);
  EXPECT_EQ(Inked(Rect{0, 100, 200, 200}, 0xFFFF00u), 0) << "centred text stays in the middle";

  text.SetText("Gold\nGold");
  Draw();
  EXPECT_GT(Inked(Rect{0, 100, 540, 100}, 0xFFFF00u), oneLine / 2);
  EXPECT_GT(Inked(Rect{0, 200, 540, 100}, 0xFFFF00u), oneLine / 2) << "the second line is below the middle";

  text.SetText("Gold");
  text.align = TextAlign::Left;
  Draw();
  EXPECT_GT(Inked(Rect{0, 100, 150, 200}, 0xFFFF00u), 50);
  text.align = TextAlign::Right;
  Draw();
  EXPECT_GT(Inked(Rect{390, 100, 150, 200}, 0xFFFF00u), 50);
  EXPECT_EQ(Inked(Rect{0, 100, 300, 200}, 0xFFFF00u), 0);

  // A text box places the text in part of the element (an upgrade plate's caption beside its price).
  text.align = TextAlign::Center;
  text.textBox = Rect{0, 0, 190, 200};
  Draw();
  EXPECT_GT(Inked(Rect{0, 100, 190, 200}, 0xFFFF00u), 50);
  EXPECT_EQ(Inked(Rect{190, 100, 350, 200}, 0xFFFF00u), 0);
}

TEST_F(SceneRendererTest, CanvasIsLetterboxedInAWideOutput) {
  painter->SetOutputSize(1080, 960);  // twice as wide as the canvas: bars left and right
  const SDL_Rect px = painter->CanvasPixels();
  EXPECT_EQ(px.x, 270);
  EXPECT_EQ(px.w, 540);
  const SDL_FPoint p = painter->ToCanvas(270 + 54, 96);
  EXPECT_FLOAT_EQ(p.x, 54);
  EXPECT_FLOAT_EQ(p.y, 96);
  painter->SetOutputSize(1080, 1920);  // high-DPI: same canvas at twice the pixels
  EXPECT_EQ(painter->CanvasPixels().w, 1080);
  EXPECT_FLOAT_EQ(painter->ToCanvas(1080, 1920).y, 960);
}

TEST_F(SceneRendererTest, SamePictureObjectSharesOneTexture) {
  SpriteLibrary sprites;
  const Sprite* a = sprites.Load("Sprites/CardList");
  SDL_Texture* t = painter->Texture(*a);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(painter->Texture(*sprites.Load("Sprites/CardList")), t);
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 200);
}

// Pictures no longer shown are dropped once they outgrow the budget; the one on screen stays,
// and a dropped picture shown again is made anew, pixel for pixel the same.
TEST_F(SceneRendererTest, PicturesNoLongerShownAreDroppedBeyondTheBudget) {
  SpriteLibrary sprites;
  // Drawn over the whole canvas, the 24 arena pictures take three times the budget.
  UiImage& image = scene.AddImage("Picture", root, Rect{0, 0, 540, 960}, 1);
  image.SetSprite(sprites.Load("Sprites/arenas/arena1"));
  Draw();
  std::vector<std::uint32_t> first;
  for (int y = 0; y < 400; y += 7) first.push_back(At(160, y));
  for (int n = 2; n <= 24; ++n) {
    image.SetSprite(sprites.Load("Sprites/arenas/arena" + std::to_string(n)));
    Draw();
    EXPECT_LE(painter->PictureBytes(), SceneRenderer::kPictureBudget + 540u * 960u * 4u) << n;
  }
  image.SetSprite(sprites.Load("Sprites/arenas/arena1"));
  Draw();
  std::vector<std::uint32_t> again;
  for (int y = 0; y < 400; y += 7) again.push_back(At(160, y));
  EXPECT_EQ(again, first);
}

// A frame redraws only what changed; whatever changes, it shows exactly what drawing every
// pixel anew shows.
TEST_F(SceneRendererTest, RedrawingWhatChangedLooksLikeRedrawingEverything) {
  ASSERT_TRUE(fonts.Ok());
  SpriteLibrary sprites;
  UiImage& back = scene.AddImage("Back", root, Rect{20, 20, 500, 500}, 1);
  back.SetSprite(sprites.Load("Sprites/arenas/arena3"));
  UiImage& bar = scene.AddImage("Bar", root, Rect{40, 560, 300, 24}, 2);
  bar.color = kRed;
  UiText& label = scene.AddText("Label", root, Rect{40, 100, 300, 60}, 3);
  label.color = Color{255, 255, 0, 255};
  label.fontSize = 30;
  label.SetText("Gold");
  UiPanel& list = scene.AddPanel("List", root, Rect{0, 620, 540, 200}, 2);
  list.scrollable = true;
  list.contentHeight = 1000;
  UiImage& row = scene.AddImage("Row", &list, Rect{0, 150, 540, 100}, 3);
  row.SetSprite(sprites.Load("Cards/Vaskolm"));
  UiPanel& popup = scene.AddPanel("Popup", root, Rect{100, 300, 340, 200}, 8);
  popup.color = Color{40, 40, 90, 255};
  popup.modal = true;
  popup.SetActive(false);
  UiText& long_ = scene.AddText("Long", &popup, Rect{10, 10, 320, 20}, 9);
  long_.color = Color{255, 255, 255, 255};
  long_.SetText(std::string(400, 'W'));  // never fits: spills over its box

  auto pixels = [this] {
    const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
    return std::vector<std::uint32_t>(p, p + surface->h * surface->pitch / 4);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"a text", [&] { label.SetText("Gold 12345"); }},
      {"a bar", [&] { bar.SetScaleX(0.4f); }},
      {"a picture", [&] { back.SetSprite(sprites.Load("Sprites/arenas/arena7")); }},
      {"a move", [&] { label.rect = Rect{200, 400, 300, 60}; }},
      {"a scroll", [&] { list.scrollY = 120; }},
      {"a pop-up opens", [&] { popup.SetActive(true); }},
      {"under the pop-up", [&] { label.SetText("Gems"); }},
      {"a pop-up closes", [&] { popup.SetActive(false); }},
      {"a hidden element", [&] { bar.SetActive(false); }},
  };
  Draw();
  for (const Step& step : steps) {
    step.change();
    Draw();
    const auto changed = pixels();
    painter->Invalidate();
    Draw();
    EXPECT_TRUE(changed == pixels()) << step.what;
  }
}

// At a scale that puts the edges of a scrolled list between pixels, a list scrolled step by
// step leaves nothing of its rows beyond its edges: each frame shows what redrawing everything
// shows.
TEST_F(SceneRendererTest, AListScrolledAtAFractionalScaleLeavesNothingBeyondItsEdges) {
  ASSERT_TRUE(fonts.Ok());
  painter->SetOutputSize(518, 921);
  UiPanel& popup = scene.AddPanel("Popup", root, Rect{0, 180, 540, 700}, 2);
  popup.color = Color{40, 46, 72, 255};
  popup.modal = true;
  UiPanel& list = scene.AddPanel("List", &popup, Rect{0, 84, 540, 542}, 2);
  list.scrollable = true;
  list.contentHeight = 980;
  for (int i = 0; i < 24; ++i) {
    UiText& row = scene.AddText("Row" + std::to_string(i), &list, Rect{20, 40.0f * static_cast<float>(i), 420, 36}, 3);
    row.fontSize = 18;
    row.SetText("Arena " + std::to_string(i) + ": Zenith of Crowns");
  }
  auto pixels = [this] {
    const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
    return std::vector<std::uint32_t>(p, p + surface->h * surface->pitch / 4);
  };
  for (const float step : {180.0f, 120.0f, 60.0f, 7.3f}) {
    list.scrollY = 0;
    painter->Invalidate();
    Draw();
    for (float y = step; y < 438 + step; y += step) {
      list.scrollY = std::min(y, 438.0f);
      Draw();
    }
    const auto scrolled = pixels();
    painter->Invalidate();
    Draw();
    EXPECT_TRUE(scrolled == pixels()) << "scrolled by steps of " << step;
  }
}

TEST_F(SceneRendererTest, BannerStripAndAdvertOverlayDrawOverTheScene) {
  UiImage& bottom = scene.AddImage("Bottom", root, Rect{0, 700, 540, 260}, 1);
  bottom.color = kRed;
  AdView banner;
  banner.banner = SimulatedAdService::BannerRect(BannerRequest{BannerSize::Smart, BannerPosition::BottomCenter, 100, "defaultBanner"});
  Draw(banner);
  EXPECT_TRUE(IsRed(20, 800)) << "above the strip";
  EXPECT_FALSE(IsRed(20, 835)) << "the strip sits 100 units above the bottom edge";
  EXPECT_FALSE(IsRed(520, 835)) << "across the whole width";
  EXPECT_TRUE(IsRed(20, 900)) << "below the strip";
  for (const AdView::Overlay overlay : {AdView::Overlay::Interstitial, AdView::Overlay::Rewarded}) {
    AdView shown;
    shown.overlay = overlay;
    shown.rewardSecondsLeft = 3;
    Draw(shown);
    EXPECT_FALSE(IsRed(20, 900)) << "a shown advert dims everything";
    EXPECT_NE(At(480, 80), At(20, 20)) << "with its close button";
  }
}

TEST_F(SceneRendererTest, TheRewardedOverlayShowsItsCountdown) {
  AdView view;
  view.overlay = AdView::Overlay::Rewarded;
  const Rect countdown{70, 380, 400, 70};
  std::vector<int> inked;
  for (const int seconds : {5, 1, 0}) {
    view.rewardSecondsLeft = seconds;
    Draw(view);
    inked.push_back(Inked(countdown, At(60, 260)));  // the card's own colour
  }
  EXPECT_NE(inked[0], inked[1]) << "the count changes what is drawn";
  EXPECT_NE(inked[1], inked[2]) << "and the end of the video shows otherwise";
}

// The store's notice lies over the scene and the adverts, in a card with its text.
TEST_F(SceneRendererTest, ANoticeDrawsOverEverything) {
  scene.AddImage("All", root, Rect{0, 0, 540, 960}, 1).color = kRed;
  painter->Draw(&scene, AdView{},
                Notice{"Your saved progress", "The store was damaged; it was kept aside.", "Click to go on"});
  SDL_RenderPresent(renderer);
  EXPECT_FALSE(IsRed(20, 20)) << "the scene is dimmed";
  EXPECT_EQ(At(40, 500), 0x302824u) << "the card";
  EXPECT_GT(Inked(Rect{50, 340, 440, 290}, 0xEBEBF0u) + Inked(Rect{50, 280, 440, 50}, 0xFFD65Au), 0) << "its text";
  Draw();
  EXPECT_TRUE(IsRed(20, 20)) << "without a notice the scene shows";
}

// A notice's line is wrapped at its blanks, but a file's path in it (from the first word holding
// a '/' to the last) goes on over rows that each end after a '/' where the next name does not
// fit, its blanks being part of its names; only a name wider than a row is broken inside it, as
// late as it fits. Every row is drawn at the size of the notice's sentences.
TEST_F(SceneRendererTest, ANoticeBreaksALongPathAfterItsSlashesAndKeepsItsSize) {
  ASSERT_TRUE(fonts.Ok());
  const std::string sentence = "The damaged file was kept as";
  const int bodyWidth = 440;  // the card's body, at this output's scale of 1
  struct Case {
    const char* what;
    std::string line;
    std::size_t fewestRows;
  };
  const Case cases[] = {
      {"a short path", "/data/prefs.db.corrupt-1", 1},
      {"a long path", "/home/someone.with.a.long.name/.local/share/chestsim/prefs.db.corrupt-20270102-063315", 2},
      {"a path with blanks", "/home/some one/with blanks in the name/my saved games/prefs.db.corrupt-20270102-063315",
       2},
      {"a name wider than a row", "/data/" + std::string(90, 'n') + "/prefs.db.corrupt-1", 3},
      {"a relative path", "saved games of mine/chestsim data/prefs.db.corrupt-20270102-063315-2", 2},
      {"a path in a sentence",
       "preference store /home/some one/with blanks in the name/.local/share/chestsim is already in use (by process "
       "12345)",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    painter->Draw(nullptr, AdView{}, Notice{"Your saved progress", sentence + "\n" + c.line, "Click to go on"});
    SDL_RenderPresent(renderer);
    const std::vector<NoticeRow> rows = painter->NoticeRows();
    ASSERT_GE(rows.size(), 1 + c.fewestRows);
    EXPECT_EQ(rows[0].text, sentence);
    if (c.fewestRows == 1) {
      EXPECT_EQ(rows.size(), 2u) << "a line that fits takes one row";
    }
    TTF_Font* font = fonts.Get(rows[0].pixels, false);
    ASSERT_NE(font, nullptr);
    const auto width = [font](const std::string& s) {
      int w = 0;
      TTF_SizeUTF8(font, s.c_str(), &w, nullptr);
      return w;
    };
    const std::string& line = c.line;
    const std::size_t pathBegin = line.rfind(' ', line.find('/')) + 1;  // npos + 1 is 0
    const std::size_t pathEnd = std::min(line.find(' ', line.rfind('/')), line.size());
    // The next piece of the line from `at`: its next name (with its '/') inside the path, else its
    // next word.
    const auto piece = [&](std::size_t at) {
      const bool inPath = at >= pathBegin && at < pathEnd;
      std::size_t stop = inPath ? std::min(line.find('/', at), pathEnd - 1) + 1 : line.find_first_of(" /", at);
      if (!inPath && stop != std::string::npos && line[stop] == '/') ++stop;
      return line.substr(at, stop == std::string::npos ? stop : stop - at);
    };
    std::size_t at = 0;  // where the row begins in the line
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const std::string& row = rows[i].text;
      EXPECT_EQ(rows[i].pixels, 18) << row << ": not drawn at the notice's size";
      EXPECT_LE(rows[i].w, bodyWidth) << row;
      ASSERT_EQ(line.compare(at, row.size(), row), 0) << "'" << row << "' is not the line's next row";
      const std::size_t end = at + row.size();
      if (i + 1 == rows.size()) {
        EXPECT_EQ(end, line.size()) << "the rows hold the whole line";
        break;
      }
      at = end;
      if (line[end] == ' ') {
        // Broken at a blank: never one of the path's, and only where the next word does not fit.
        EXPECT_FALSE(end > pathBegin && end < pathEnd) << "'" << row << "' ends at a blank of the path";
        ++at;
        EXPECT_GT(width(row + " " + piece(at)), bodyWidth) << "'" << row << "' is broken before it is full";
      } else if (line[end - 1] == '/') {
        EXPECT_GT(width(row + piece(at)), bodyWidth) << "'" << row << "' is broken before the next name fills it";
      } else {
        // Inside a name: the row holds nothing but part of it, and its next character does not fit.
        EXPECT_EQ(row.find('/'), std::string::npos) << "'" << row << "' is broken inside a name that fits a row";
        EXPECT_GT(width(row + line.substr(end, 1)), bodyWidth) << "'" << row << "' is broken before it is full";
      }
    }
    // Each row is drawn where it is said to be, and nothing of the text lies outside the rows.
    int outside = 0;
    for (int y = 340; y < 630; ++y) {
      const bool inRow =
          std::any_of(rows.begin(), rows.end(), [y](const NoticeRow& r) { return y >= r.y && y < r.y + r.h; });
      for (int x = 50; x < 490 && !inRow; ++x) outside += At(x, y) == 0xEBEBF0u ? 1 : 0;
    }
    EXPECT_EQ(outside, 0);
    for (const NoticeRow& r : rows) {
      EXPECT_GT(Inked(Rect{50, static_cast<float>(r.y), 440, static_cast<float>(r.h)}, 0xEBEBF0u), 0) << r.text;
    }
  }
}

TEST_F(SceneRendererTest, ArtFileWinsOverTheGeneratedPicture) {
  const std::filesystem::path artRoot = std::filesystem::temp_directory_path() / "chestsim-art-test";
  std::filesystem::create_directories(artRoot / "Sprites");
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(art, nullptr, 0xFFFF0000u);
  ASSERT_EQ(IMG_SavePNG(art, (artRoot / "Sprites/CardList.png").string().c_str()), 0);
  SDL_FreeSurface(art);

  SpriteLibrary sprites(artRoot);
  int w = 0, h = 0;
  SDL_QueryTexture(painter->Texture(*sprites.Load("Sprites/CardList")), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 6);
  EXPECT_EQ(h, 4);
  SDL_QueryTexture(painter->Texture(*sprites.Load("Sprites/green")), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 256) << "a path without art file is generated";

  UiImage& image = scene.AddImage("Slot", this->root, Rect{0, 0, 100, 100}, 1);
  image.SetSprite(sprites.Load("Sprites/CardList"));
  Draw();
  EXPECT_TRUE(IsRed(50, 50));
  std::filesystem::remove_all(artRoot);
}

TEST_F(SceneRendererTest, PictureKeepsItsProportionsInsideItsPictureBox) {
  // A red picture twice as wide as high, in a 100 x 100 image at (100, 100).
  const std::filesystem::path artRoot = std::filesystem::temp_directory_path() / "chestsim-aspect-test";
  std::filesystem::create_directories(artRoot / "Sprites");
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 60, 30, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(art, nullptr, 0xFFFF0000u);
  ASSERT_EQ(IMG_SavePNG(art, (artRoot / "Sprites/Wide.png").string().c_str()), 0);
  SDL_FreeSurface(art);
  SpriteLibrary sprites(artRoot);
  UiImage& image = scene.AddImage("Picture", root, Rect{100, 100, 100, 100}, 1);
  image.SetSprite(sprites.Load("Sprites/Wide"));

  struct Case {
    const char* what;
    bool keepAspect;
    Rect box;
    bool top, middle, bottom;  // red at (150, 110), (150, 165), (150, 190)
  };
  const Case cases[] = {
      {"stretched to the whole image", false, Rect{}, true, true, true},
      {"kept, centred in the image", true, Rect{}, false, true, false},
      {"kept, in the upper half", true, Rect{0, 0, 100, 50}, true, false, false},
      {"stretched to the lower half", false, Rect{0, 50, 100, 50}, false, true, true},
  };
  for (const Case& c : cases) {
    image.keepAspect = c.keepAspect;
    image.pictureBox = c.box;
    Draw();
    EXPECT_EQ(IsRed(150, 110), c.top) << c.what;
    EXPECT_EQ(IsRed(150, 165), c.middle) << c.what;
    EXPECT_EQ(IsRed(150, 190), c.bottom) << c.what;
    EXPECT_TRUE(IsRed(105, c.top ? 110 : 165)) << c.what << ": the picture spans the width";
  }
  std::filesystem::remove_all(artRoot);
}

// On a high-density output a generated picture is drawn at the pixels it covers, not enlarged
// from its own size: the screen shows exactly the picture generated at twice its size.
TEST(SceneRendererScaleTest, PictureIsGeneratedAtTheSizeItCoversOnADenseOutput) {
  FontSet fonts;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SceneRenderer painter(renderer, fonts);
    painter.SetOutputSize(1080, 1920);
    Scene scene("dense");
    UiPanel& root = scene.AddPanel("Root", nullptr, Rect{0, 0, 540, 960});
    SpriteLibrary sprites;
    UiImage& tile = scene.AddImage("Tile", &root, Rect{0, 0, 100, 125}, 1);
    tile.SetSprite(sprites.Load("Cards/Vaskolm"));
    painter.Draw(&scene, AdView{});
    SDL_RenderPresent(renderer);

    PictureGenerator generator(fonts);
    SDL_Surface* generated = generator.Generate("Cards/Vaskolm", 200, 250);
    ASSERT_NE(generated, nullptr);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(generated, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(generated);
    int compared = 0, same = 0;
    for (int y = 0; y < 250; ++y) {
      const auto* want = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch);
      const auto* got = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < 200; ++x) {
        if ((want[x] >> 24) != 0xFF) continue;  // only fully opaque pixels: no blending with the background
        ++compared;
        same += (want[x] & 0xFFFFFFu) == (got[x] & 0xFFFFFFu) ? 1 : 0;
      }
    }
    SDL_FreeSurface(expected);
    ASSERT_GT(compared, 200 * 250 / 2);
    EXPECT_GT(same, compared * 99 / 100) << same << " of " << compared;
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace chestsim
