#include "platform/sdl/hit_test.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "platform/scene.h"

namespace chestsim {
namespace {

// A screen with a button row, a pop-up above it and a scrolled list.
class HitTestFixture : public ::testing::Test {
 protected:
  HitTestFixture() : scene("test") {
    UiPanel& root = scene.AddPanel("Root", nullptr, Rect{0, 0, 540, 960});
    chest = &scene.AddImage("Chest", &root, Rect{20, 100, 200, 200}, 1);
    chest->SetOnClick([this] { ++chestTaps; });
    label = &scene.AddText("ChestLabel", &root, Rect{20, 250, 200, 40}, 2);  // text over the button

    popup = &scene.AddPanel("Popup", &root, Rect{0, 50, 540, 300}, 5);
    popup->color = Color{0, 0, 0, 200};
    ok = &scene.AddImage("Ok", popup, Rect{300, 100, 100, 60}, 6);
    ok->SetOnClick([this] { ++okTaps; });

    list = &scene.AddPanel("List", &root, Rect{0, 500, 540, 300}, 3);
    list->scrollable = true;
    list->contentHeight = 1000;
    for (int i = 0; i < 10; ++i) {
      UiImage& tile = scene.AddImage("Tile" + std::to_string(i), list, Rect{0, 100.0f * static_cast<float>(i), 540, 100}, 4);
      tile.SetOnClick([this, i] { lastTile = i; });
    }
  }

  Scene scene;
  UiImage* chest = nullptr;
  UiText* label = nullptr;
  UiPanel* popup = nullptr;
  UiImage* ok = nullptr;
  UiPanel* list = nullptr;
  int chestTaps = 0;
  int okTaps = 0;
  int lastTile = -1;
};

TEST_F(HitTestFixture, HiddenPanelTakesNoTapsAndNoLongerHidesWhatIsUnderIt) {
  EXPECT_EQ(HitTest(scene, 320, 170), ok);
  EXPECT_EQ(HitTest(scene, 50, 150), nullptr) << "the filled pop-up covers the chest button";
  popup->SetActive(false);
  EXPECT_EQ(HitTest(scene, 320, 170), nullptr);
  EXPECT_EQ(HitTest(scene, 50, 150), chest);
}

// A modal pop-up takes every tap outside itself: nothing under it is pressed or scrolled, while
// its own buttons still are; Escape's target is the topmost one.
TEST_F(HitTestFixture, ModalPopupTakesEveryTapOutsideIt) {
  popup->modal = true;
  popup->closeButton = "Ok";
  EXPECT_EQ(HitTest(scene, 320, 170), ok);
  for (const auto& [x, y] : {std::pair{50.0f, 150.0f}, std::pair{50.0f, 400.0f}, std::pair{100.0f, 600.0f}}) {
    EXPECT_EQ(HitTest(scene, x, y), nullptr) << x << "," << y;
  }
  EXPECT_EQ(ScrollableAt(DrawOrder(scene), 100, 600), nullptr) << "the list under the pop-up does not scroll";
  EXPECT_EQ(TopPopup(DrawOrder(scene)), popup);

  UiPanel& second = scene.AddPanel("Second", nullptr, Rect{0, 700, 100, 100}, 9);
  second.modal = true;
  second.closeButton = "SecondClose";
  EXPECT_EQ(TopPopup(DrawOrder(scene)), &second);
  EXPECT_EQ(HitTest(scene, 320, 170), nullptr) << "the lower pop-up is covered by the upper one";

  second.SetActive(false);
  popup->SetActive(false);
  EXPECT_EQ(TopPopup(DrawOrder(scene)), nullptr);
  EXPECT_EQ(HitTest(scene, 50, 150), chest);
  EXPECT_EQ(ScrollableAt(DrawOrder(scene), 100, 600), list);
}

// An opaque sheet without a picture (the card detail page) takes the taps and the wheel over it
// from what lies under it; a solid bar inside a list does not keep that list from scrolling.
TEST_F(HitTestFixture, OpaqueSheetCoversWhatLiesUnderIt) {
  popup->SetActive(false);
  UiImage& sheet = scene.AddImage("Sheet", nullptr, Rect{0, 450, 540, 400}, 8);
  sheet.color = Color{40, 40, 60, 255};
  sheet.closeButton = "Close";
  EXPECT_EQ(HitTest(scene, 100, 600), nullptr) << "the tile under the sheet";
  EXPECT_EQ(ScrollableAt(DrawOrder(scene), 100, 600), nullptr);
  EXPECT_EQ(TopPopup(DrawOrder(scene)), &sheet);
  sheet.color.a = 120;  // see-through: the tile answers
  EXPECT_EQ(HitTest(scene, 100, 600), scene.Find("Tile1"));
  sheet.SetActive(false);
  UiImage& bar = scene.AddImage("Bar", list, Rect{0, 100, 540, 20}, 5);
  bar.color = Color{200, 160, 40, 255};
  EXPECT_EQ(ScrollableAt(DrawOrder(scene), 100, 605), list) << "a bar in the list scrolls its list";
}

TEST_F(HitTestFixture, TopmostButtonWinsAndTextsDoNotBlock) {
  popup->SetActive(false);
  EXPECT_EQ(HitTest(scene, 30, 260), chest) << "a label over the button passes the tap on";
  UiImage& badge = scene.AddImage("Badge", chest, Rect{0, 0, 50, 50}, 2);
  badge.SetOnClick([] {});
  EXPECT_EQ(HitTest(scene, 30, 110), &badge);
  badge.z = 0;
  EXPECT_EQ(HitTest(scene, 30, 110), chest) << "lower z draws under the chest";
  EXPECT_EQ(HitTest(scene, 530, 950), nullptr);
}

TEST_F(HitTestFixture, ScrolledListClipsItsChildren) {
  popup->SetActive(false);
  EXPECT_EQ(HitTest(scene, 10, 510)->Name(), "Tile0");
  ASSERT_TRUE(ScrollBy(*list, 250));
  EXPECT_EQ(HitTest(scene, 10, 510)->Name(), "Tile2");
  // Tile 6 lies at 600-250 = 350 .. 450 in the list, i.e. canvas 850 .. 950: outside the list.
  EXPECT_EQ(HitTest(scene, 10, 900), nullptr);
}

TEST(ScrollByTest, ClampsToContent) {
  UiPanel panel("p", nullptr);
  panel.rect = Rect{0, 0, 100, 300};
  panel.scrollable = true;
  panel.contentHeight = 1000;
  struct Case {
    float start, dy, expected;
    bool moved;
  };
  const Case cases[] = {
      {0, -50, 0, false},  {0, 100, 100, true}, {650, 100, 700, true},
      {700, 1, 700, false}, {100, std::numeric_limits<float>::quiet_NaN(), 0, true},
  };
  for (const Case& c : cases) {
    panel.scrollY = c.start;
    EXPECT_EQ(ScrollBy(panel, c.dy), c.moved) << c.start << " " << c.dy;
    EXPECT_EQ(panel.scrollY, c.expected) << c.start << " " << c.dy;
  }
  panel.contentHeight = 100;  // content shorter than the panel: never moves
  panel.scrollY = 0;
  EXPECT_FALSE(ScrollBy(panel, 40));
}

TEST_F(HitTestFixture, DragScrollsAndDoesNotTap) {
  popup->SetActive(false);
  PointerGesture gesture;
  gesture.Press(scene, 100, 700);
  EXPECT_TRUE(gesture.Move(scene, 100, 650));
  EXPECT_TRUE(gesture.Dragging());
  EXPECT_FALSE(gesture.Release(scene, 100, 600).has_value());
  EXPECT_EQ(list->scrollY, 100);

  // A short wobble is still a tap, on what lay under the press.
  gesture.Press(scene, 100, 700);
  gesture.Move(scene, 104, 705);
  const auto tapped = gesture.Release(scene, 104, 705);
  ASSERT_TRUE(tapped.has_value());
  EXPECT_EQ((*tapped)->Name(), "Tile3");
}

TEST_F(HitTestFixture, ReleaseOverAnotherElementTapsNothing) {
  popup->SetActive(false);
  PointerGesture gesture;
  gesture.Press(scene, 50, 150);  // on the chest
  popup->SetActive(true);          // a pop-up opened meanwhile and covers it
  EXPECT_FALSE(gesture.Release(scene, 50, 150).has_value());
}

TEST_F(HitTestFixture, DrawOrderHasOnlyShownElementsByZ) {
  popup->SetActive(false);
  const auto order = DrawOrder(scene);
  for (const auto& placed : order) {
    EXPECT_TRUE(placed.element->EffectivelyShown());
    EXPECT_NE(placed.element, ok);
  }
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1].element->z, order[i].element->z);
}

}  // namespace
}  // namespace chestsim
