#include "scenes/zera_durir_scene.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "controller/scene_fields.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "model/inventory/inventory.h"
#include "platform/scene_host.h"

namespace chestsim {

namespace {

// Canvas bands (540 x 960, y down).
constexpr float kWidth = 540;
constexpr float kHeaderH = 100;
constexpr float kStatusY = 100;
constexpr float kStatusH = 80;
constexpr float kContentY = 180;            // chest grid, overlays and screens start here
constexpr float kTabY = 880;                // tab bar
constexpr float kContentH = kTabY - kContentY;
constexpr float kScreenY = kStatusY + kStatusH;
constexpr float kBannerY = 810;             // the advert banner's band, 810 to 860: no button under it

constexpr Color kBackground{22, 30, 54, 255};
constexpr Color kHeaderColor{34, 48, 86, 255};
constexpr Color kStatusColor{28, 38, 70, 255};
constexpr Color kButtonColor{58, 92, 160, 255};
constexpr Color kTabColor{44, 62, 112, 255};
constexpr Color kOverlayColor{10, 14, 28, 235};
constexpr Color kPopupColor{40, 46, 72, 255};
constexpr Color kBarBack{20, 24, 36, 255};
constexpr Color kBarGreen{82, 190, 96, 255};
constexpr Color kBarGold{232, 186, 60, 255};
constexpr Color kGoldText{255, 214, 90, 255};
constexpr Color kGemText{120, 230, 140, 255};
constexpr Color kElixirText{226, 120, 232, 255};
constexpr Color kDim{190, 198, 220, 255};
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kCellColor{32, 44, 80, 255};
constexpr Color kCloseColor{170, 60, 60, 255};

// The twelve chest buttons of the 3 x 4 grid, in grid order: the element (named after its
// handler, except the Ostrav button, which is the field UlmeridOstravImg), label and picture.
struct ChestCell {
  std::string_view element;
  std::string_view label;
  std::string_view sprite;
};
constexpr std::array<ChestCell, 12> kChestGrid{{
    {"ThrummenChestClicked", "Thrummen", "thrummenchest"},
    {"BrennitChestClicked", "Brennit", "brennitchest"},
    {"DorvinChestClicked", "Dorvin", "dorvinchest"},
    {"SabrantChestClicked", "Sabrant", "sabrantchest"},
    {"HobrennChestClicked", "Hobrenn", "hobrennchest"},
    {"WistradChestClicked", "Wistrad", "wistradchest"},
    {"ZofranChestClicked", "Zofran", "zofranchest"},
    {"NarvoltChestClicked", "Narvolt", "narvoltchest"},
    {"UlmeridChestClicked", "Ulmerid", "ulmeridchest"},
    {"CravathChestClicked", "Cravath", "cravathchest"},
    {"PelloryChestClicked", "Pellory", "pellorychest"},
    {"UlmeridOstravImg", "Ostrav", ""},
}};

// The shop's eighteen packs, by rows of three: handler, what the pack gives and what it costs.
struct ShopPack {
  std::string_view handler;
  std::string_view gets;
  std::string_view pays;
};
constexpr std::array<ShopPack, 18> kShopPacks{{
    {"PouchofGoldGemBuy", "1000 gold", "60 gems"},
    {"BucketofGoldGemBuy", "10000 gold", "500 gems"},
    {"WagonofGoldGemBuy", "100000 gold", "4500 gems"},
    {"PouchofGoldElixirBuy", "1000 gold", "500 elixir"},
    {"BucketofGoldElixirBuy", "10000 gold", "4900 elixir"},
    {"WagonofGoldElixirBuy", "100000 gold", "48000 elixir"},
    {"GlassOfElixirGemBuy", "500 elixir", "60 gems"},
    {"BottleOfElixirGemBuy", "2500 elixir", "280 gems"},
    {"FlaskOfElixirGemBuy", "40950 elixir", "4500 gems"},
    {"GlassOfElixirGoldBuy", "500 elixir", "1210 gold"},
    {"BottleOfElixirGoldBuy", "2500 elixir", "6075 gold"},
    {"FlaskOfElixirGoldBuy", "40950 elixir", "100000 gold"},
    {"FistfulOfGemGoldBuy", "80 gems", "9000 gold"},
    {"PouchOfGemGoldBuy", "500 gems", "55000 gold"},
    {"BucketOfGemGoldBuy", "1200 gems", "129600 gold"},
    {"FistfulOfGemElixirBuy", "80 gems", "1550 elixir"},
    {"PouchOfGemElixirBuy", "500 gems", "9500 elixir"},
    {"BucketOfGemElixirBuy", "1200 gems", "22500 elixir"},
}};

// The five bonus rows of the upgrade pop-up: element stem of the texts, handler, label.
struct BonusRow {
  std::string_view lower;  // stem of <x>UpgradeCostText
  std::string_view upper;  // stem of currentBonus<X>Text / nextBonus<X>Text
  std::string_view handler;
};
constexpr std::array<BonusRow, 5> kBonusRows{{
    {"elixir", "Elixir", "ExtraElixirUpgradeClicked"},
    {"gem", "Gem", "ExtraGemUpgradeClicked"},
    {"trophy", "Trophy", "ExtraTrophyUpgradeClicked"},
    {"gold", "Gold", "ExtraGoldUpgradeClicked"},
    {"exp", "Exp", "ExtraExpUpgradeClicked"},
}};

class Layout {
 public:
  explicit Layout(Scene& scene) : scene_(scene) {}

  UiPanel& Panel(std::string name, UiElement* parent, Rect r, int z, Color color) {
    UiPanel& p = scene_.AddPanel(std::move(name), parent, r, z);
    p.color = color;
    return p;
  }
  UiImage& Image(std::string name, UiElement* parent, Rect r, int z, Color color = kClear) {
    UiImage& i = scene_.AddImage(std::move(name), parent, r, z);
    i.color = color;
    return i;
  }
  UiText& Text(std::string name, UiElement* parent, Rect r, int z, float size, TextAlign align = TextAlign::Center,
               std::string initial = {}, Color color = Color{255, 255, 255, 255}) {
    UiText& t = scene_.AddText(std::move(name), parent, r, z);
    t.fontSize = size;
    t.align = align;
    t.color = color;
    t.SetText(std::move(initial));
    return t;
  }
  // A button named after its handler: a coloured image with a caption.
  UiImage& Button(std::string_view handler, UiElement* parent, Rect r, int z, std::string_view caption,
                  Color color = kButtonColor, float size = 18) {
    UiImage& b = Image(std::string(handler), parent, r, z, color);
    if (!caption.empty()) {
      Text(std::string(handler) + "Caption", &b, Rect{0, 0, r.w, r.h}, z + 1, size, TextAlign::Center,
           std::string(caption));
    }
    buttons_.push_back(b.Name());
    return b;
  }
  [[nodiscard]] const std::vector<std::string>& Buttons() const noexcept { return buttons_; }

 private:
  Scene& scene_;
  std::vector<std::string> buttons_;
};

// A pop-up: the window dims what lies under it, keeps taps from reaching it, and lets Escape
// press `closeButton`.
void MakeModal(UiElement& popup, std::string closeButton) {
  popup.modal = true;
  popup.closeButton = std::move(closeButton);
}

void BuildHeaderAndStatus(Layout& l, SpriteLibrary& sprites) {
  UiPanel& header = l.Panel("Header", nullptr, Rect{0, 0, kWidth, kHeaderH}, 1, kHeaderColor);
  // The arena picture is 27:16; the trophy count sits under the arena name.
  UiImage& badge = l.Image("TrophyLeagueImageChange", &header, Rect{10, 10, 135, 80}, 2, kButtonColor);
  badge.SetSprite(sprites.Load("Sprites/arenas/arena0"));
  badge.keepAspect = true;
  l.Text("TrophyLeagueTextTitle", &header, Rect{158, 10, 372, 40}, 2, 26, TextAlign::Left).bold = true;
  l.Text("TrophyLeagueTrophyCaption", &header, Rect{158, 54, 92, 30}, 2, 17, TextAlign::Left, "Trophies", kDim);
  l.Text("TrophyLeagueTextExpBar", &header, Rect{250, 54, 280, 30}, 2, 20, TextAlign::Left, {}, kGoldText);

  UiPanel& status = l.Panel("StatusBar", nullptr, Rect{0, kStatusY, kWidth, kStatusH}, 1, kStatusColor);
  // Six cells of 90: Player Level, experience, gold, gems, elixir, deck average.
  constexpr std::array<std::string_view, 6> captions{"Level", "Experience", "Gold", "Gems", "Elixir", "Deck avg"};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    l.Text(fmt::format("StatusCaption{}", i + 1), &status, Rect{static_cast<float>(i) * 90, 6, 90, 20}, 2, 14,
           TextAlign::Center, std::string(captions[i]), kDim);
  }
  l.Text("BarXPLvl", &status, Rect{0, 30, 90, 40}, 2, 28).bold = true;
  l.Image("LevelBarBack", &status, Rect{96, 34, 78, 30}, 2, kBarBack);
  l.Image("currentLevelBar", &status, Rect{96, 34, 78, 30}, 3, kBarGreen);
  l.Text("BarXP", &status, Rect{98, 30, 74, 40}, 4, 16);  // inside its bar
  l.Text("BarGold", &status, Rect{180, 30, 90, 40}, 2, 20, TextAlign::Center, {}, kGoldText);
  l.Text("BarGems", &status, Rect{270, 30, 90, 40}, 2, 20, TextAlign::Center, {}, kGemText);
  l.Text("ElixirText", &status, Rect{360, 30, 90, 40}, 2, 20, TextAlign::Center, {}, kElixirText);
  l.Text("DeckElixir", &status, Rect{450, 30, 90, 40}, 2, 20, TextAlign::Center, {}, kElixirText);
}

void BuildChestGrid(Layout& l, SpriteLibrary& sprites) {
  UiPanel& grid = l.Panel("ChestGrid", nullptr, Rect{0, kContentY, kWidth, 532}, 1, kClear);
  constexpr float cellW = 170;
  constexpr float cellH = 124;
  constexpr float labelH = 30;
  for (std::size_t i = 0; i < kChestGrid.size(); ++i) {
    const ChestCell& cell = kChestGrid[i];
    const float x = 10 + static_cast<float>(i % 3) * (cellW + 5);
    const float y = 8 + static_cast<float>(i / 3) * (cellH + 6);
    // A plate behind each cell (no tap of its own: the button over it takes the taps).
    l.Image(fmt::format("{}Cell", cell.label), &grid, Rect{x, y, cellW, cellH}, 1, kCellColor);
    UiImage* button = nullptr;
    if (cell.element == "UlmeridOstravImg") {
      button = &l.Image(std::string(cell.element), &grid, Rect{x, y, cellW, cellH}, 2, kButtonColor);
    } else {
      button = &l.Button(cell.element, &grid, Rect{x, y, cellW, cellH}, 2, {});
      button->SetSprite(sprites.Load(fmt::format("Sprites/icons/{}", cell.sprite)));
    }
    button->pictureBox = Rect{0, 4, cellW, cellH - labelH - 6};
    button->keepAspect = true;
    l.Text(fmt::format("{}Label", cell.label), button, Rect{0, cellH - labelH, cellW, labelH - 2}, 4, 18,
           TextAlign::Center, fmt::format("{} Chest", cell.label));
  }
  // The action row under the grid, clear of the banner band above the tab bar.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 6> actions{{
      {"ShopClicked", "Shop"},
      {"AchievementsClicked", "Goals"},
      {"UpgradesClicked", "Bonuses"},
      {"ChestTrackerCanvasClicked", "Tracker"},
      {"ShowRewardedAdVideo", "Free\nreward"},
      {"ReviewClicked", "Rate"},
  }};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    l.Button(actions[i].first, nullptr, Rect{6 + static_cast<float>(i) * 89, 718, 83, 80}, 2, actions[i].second,
             kTabColor, 17);
  }
}

void BuildTabs(Layout& l) {
  UiPanel& bar = l.Panel("TabBar", nullptr, Rect{0, kTabY, kWidth, 960 - kTabY}, 1, kHeaderColor);
  constexpr float w = kWidth / 4;
  UiImage& arenas = l.Image("ArenasButton", &bar, Rect{0, 6, w - 4, 68}, 2, kTabColor);
  l.Text("ArenasButtonCaption", &arenas, Rect{0, 0, w - 4, 68}, 3, 20, TextAlign::Center, "Arenas");
  UiImage& cards = l.Image("CardsButton", &bar, Rect{w, 6, w - 4, 68}, 2, kTabColor);
  l.Text("CardsButtonCaption", &cards, Rect{0, 0, w - 4, 68}, 3, 20, TextAlign::Center, "Cards");
  l.Button("ChestOpenClicked", &bar, Rect{2 * w, 6, w - 4, 68}, 2, "Chests", kTabColor, 20);
  l.Button("RestartCanvasClicked", &bar, Rect{3 * w, 6, w - 4, 68}, 2, "Restart", kTabColor, 20);
}

void BuildLootOverlay(Layout& l) {
  UiPanel& overlay = l.Panel("StatsCanvas", nullptr, Rect{0, kContentY, kWidth, kContentH}, 10, kOverlayColor);
  l.Image("LootPage", &overlay, Rect{20, 20, 500, 660}, 11, Color{30, 38, 66, 255});
  l.Image("LootChestClick", &overlay, Rect{200, 36, 140, 120}, 12).keepAspect = true;
  l.Image("LootIcon", &overlay, Rect{170, 170, 200, 200}, 12).keepAspect = true;
  l.Text("LootUnitName", &overlay, Rect{20, 384, 500, 44}, 12, 32).bold = true;
  // "x 3": the count of the entry, read as a multiplier.
  l.Text("LootQuantityMark", &overlay, Rect{20, 432, 244, 40}, 12, 24, TextAlign::Right, "x", kGoldText);
  l.Text("LootUnitQuantity", &overlay, Rect{274, 432, 246, 40}, 12, 28, TextAlign::Left, {}, kGoldText).bold = true;
  l.Text("LootUnitType", &overlay, Rect{20, 476, 500, 32}, 12, 22, TextAlign::Center, {}, kDim);
  l.Text("LootPlayerPref1", &overlay, Rect{60, 530, 220, 34}, 12, 22, TextAlign::Left);
  l.Text("LootPlayerPref2", &overlay, Rect{280, 530, 200, 34}, 12, 22, TextAlign::Right);
  l.Text("LootSpareCaption", &overlay, Rect{280, 562, 200, 20}, 12, 15, TextAlign::Right, "spare copies", kDim);
  l.Text("LootLeftCaption", &overlay, Rect{60, 590, 300, 34}, 12, 20, TextAlign::Left, "Cards to come:", kDim);
  l.Text("LootLeftText", &overlay, Rect{360, 590, 120, 34}, 12, 24, TextAlign::Right);
  // Takes every tap on the overlay.
  l.Button("LootBoxClicked", &overlay, Rect{0, 0, kWidth, kContentH}, 20, {}, kClear);
}

void BuildGoals(Layout& l) {
  UiPanel& popup = l.Panel("Achievements", nullptr, Rect{16, kScreenY, kWidth - 32, kContentH}, 20, kPopupColor);
  MakeModal(popup, "AchievementsClicked_No");
  l.Text("AchievementsTitle", &popup, Rect{60, 6, 388, 40}, 21, 26, TextAlign::Center, "Goals").bold = true;
  l.Button("AchievementsClicked_No", &popup, Rect{440, 6, 56, 40}, 21, "X", kCloseColor, 22);
  // The list scrolls above the banner; the pop-up's strip below the banner stays empty.
  constexpr float listY = 52;
  UiPanel& list = l.Panel("GoalList", &popup, Rect{0, listY, kWidth - 32, kBannerY - 4 - kScreenY - listY}, 21, kClear);
  list.scrollable = true;
  // Two titled sections, account goals then card goals; every other row on a darker stripe.
  constexpr float rowH = 58;
  constexpr float sectionH = 36;
  float y = 0;
  std::size_t row = 0;
  auto section = [&](std::string name, std::string title) {
    l.Text(std::move(name), &list, Rect{12, y + 4, 480, 28}, 22, 18, TextAlign::Left, std::move(title), kDim).bold =
        true;
    y += sectionH;
  };
  auto goalRow = [&](std::string text, std::string counter, std::string bar) {
    if (row++ % 2 == 1) l.Image(bar + "Stripe", &list, Rect{4, y, 496, rowH}, 21, kCellColor);
    l.Text(std::move(text), &list, Rect{12, y + 2, 330, 28}, 22, 17, TextAlign::Left);
    l.Text(std::move(counter), &list, Rect{350, y + 2, 140, 28}, 22, 17, TextAlign::Right, {}, kGoldText);
    l.Image(bar + "Back", &list, Rect{12, y + 34, 480, 14}, 22, kBarBack);
    l.Image(std::move(bar), &list, Rect{12, y + 34, 480, 14}, 23, kBarGold);
    y += rowH;
  };
  section("AccountGoalsTitle", "Account goals");
  for (const AccountGoal& goal : kAccountGoals) {
    goalRow(std::string(goal.textElement), std::string(goal.counterElement), std::string(goal.barElement));
  }
  section("CardGoalsTitle", "Card goals");
  row = 0;
  for (const CardName name : kCardGoalOrder) {
    const std::string_view w = ToString(name);
    goalRow(fmt::format("Reach{}Text", w), fmt::format("{}Counter", w), fmt::format("current{}Bar", w));
  }
  list.contentHeight = y;
}

// An image showing a picture in its own proportions; it takes no taps.
void Picture(Layout& l, SpriteLibrary& sprites, std::string name, UiElement* parent, Rect r, int z, const std::string& path) {
  UiImage& i = l.Image(std::move(name), parent, r, z);
  i.SetSprite(sprites.Load(path));
  i.keepAspect = true;
}

// The picture of the currency an amount names ("1000 gold", "60 gems", "500 elixir").
std::string CurrencyPicture(std::string_view amount) {
  const std::string_view currency = amount.substr(amount.rfind(' ') + 1);
  return fmt::format("Sprites/chests/{}", currency);
}

void BuildBonuses(Layout& l, SpriteLibrary& sprites) {
  UiPanel& popup = l.Panel("Upgrades", nullptr, Rect{16, kScreenY + 40, kWidth - 32, 560}, 20, kPopupColor);
  MakeModal(popup, "UpgradesClicked_No");
  l.Text("UpgradesTitle", &popup, Rect{60, 6, 388, 40}, 21, 26, TextAlign::Center, "Bonus per chest").bold = true;
  l.Button("UpgradesClicked_No", &popup, Rect{440, 6, 56, 40}, 21, "X", kCloseColor, 22);
  for (std::size_t i = 0; i < kBonusRows.size(); ++i) {
    const BonusRow& b = kBonusRows[i];
    const float y = 60 + static_cast<float>(i) * 98;
    l.Image(fmt::format("{}BonusRow", b.upper), &popup, Rect{6, y, kWidth - 44, 88}, 21, kCellColor);
    l.Text(fmt::format("currentBonus{}Text", b.upper), &popup, Rect{14, y + 4, 180, 80}, 22, 17, TextAlign::Left);
    l.Text(fmt::format("nextBonus{}Text", b.upper), &popup, Rect{198, y + 4, 180, 80}, 22, 17, TextAlign::Left,
           {}, kGemText);
    // The price, paid in gems, with the gem beside it.
    UiImage& buy = l.Button(b.handler, &popup, Rect{382, y + 12, 114, 64}, 22, {});
    l.Text(fmt::format("{}UpgradeCostText", b.lower), &buy, Rect{4, 0, 82, 64}, 23, 17);
    Picture(l, sprites, fmt::format("{}UpgradeCostGem", b.lower), &buy, Rect{87, 31, 24, 24}, 23, "Sprites/chests/gems");
  }
}

void BuildShop(Layout& l, SpriteLibrary& sprites) {
  UiPanel& popup = l.Panel("Shop", nullptr, Rect{16, kScreenY, kWidth - 32, kContentH}, 20, kPopupColor);
  MakeModal(popup, "ShopClicked_No");
  l.Text("ShopTitle", &popup, Rect{60, 6, 388, 40}, 21, 26, TextAlign::Center, "Shop").bold = true;
  l.Button("ShopClicked_No", &popup, Rect{440, 6, 56, 40}, 21, "X", kCloseColor, 22);
  for (std::size_t i = 0; i < kShopPacks.size(); ++i) {
    const float x = 8 + static_cast<float>(i % 3) * 164;
    const float y = 52 + static_cast<float>(i / 3) * 96;
    // What the pack gives, large with its currency, over what it costs, small with its own.
    const ShopPack& pack = kShopPacks[i];
    UiImage& tile = l.Button(pack.handler, &popup, Rect{x, y, 156, 90}, 21, {});
    const std::string name(pack.handler);
    Picture(l, sprites, name + "GetsIcon", &tile, Rect{5, 9, 30, 30}, 22, CurrencyPicture(pack.gets));
    l.Text(name + "Gets", &tile, Rect{38, 4, 116, 40}, 22, 16, TextAlign::Left, std::string(pack.gets)).bold = true;
    Picture(l, sprites, name + "PaysIcon", &tile, Rect{9, 56, 22, 22}, 22, CurrencyPicture(pack.pays));
    l.Text(name + "Pays", &tile, Rect{36, 50, 118, 34}, 22, 14, TextAlign::Left, fmt::format("for {}", pack.pays), kDim);
  }
}

void BuildRestart(Layout& l) {
  UiPanel& dialog = l.Panel("RestartCanvas", nullptr, Rect{40, 340, kWidth - 80, 260}, 20, kPopupColor);
  MakeModal(dialog, "RestartClicked_No");
  l.Text("RestartQuestion", &dialog, Rect{10, 20, kWidth - 100, 100}, 21, 24, TextAlign::Center,
         "Start over from scratch?\nAll progress will be lost.");
  l.Button("RestartClicked_Yes", &dialog, Rect{30, 160, 180, 70}, 21, "Yes", kCloseColor, 22);
  l.Button("RestartClicked_No", &dialog, Rect{250, 160, 180, 70}, 21, "No", kButtonColor, 22);
}

void BuildArenaScreen(Layout& l) {
  UiPanel& screen = l.Panel("ArenaManage", nullptr, Rect{0, kScreenY, kWidth, kContentH}, 15, kBackground);
  // The arena's landscape across the top at its own 27:16 shape (its name is painted on it),
  // the arena badge standing on its lower edge, and two hint plates under the badge.
  UiImage& landscape = l.Image("ArenaImageHolderBG", &screen, Rect{0, 0, kWidth, 320}, 16, Color{30, 40, 72, 255});
  landscape.keepAspect = true;
  l.Image("ArenaGround", &screen, Rect{0, 320, kWidth, kContentH - 320}, 16, Color{30, 40, 72, 255});
  constexpr Rect badge{160, 236, 220, 220};
  l.Image("ArenaImageHolder", &screen, badge, 17, kClear).keepAspect = true;
  l.Button("ArenaListClick", &screen, badge, 18, {}, kClear);
  // A hint, not a button: plain text on the ground, no plate.
  UiImage& hint = l.Image("ArenaListClicked1", &screen, Rect{60, 476, 420, 60}, 17, kClear);
  l.Text("ArenaListHint", &hint, Rect{0, 0, 420, 60}, 18, 20, TextAlign::Center, "Tap the badge to see every arena",
         kDim);
  UiImage& how = l.Image("ArenaListClicked2", &screen, Rect{60, 552, 420, 100}, 17, kCellColor);
  l.Text("ArenaListHowTo", &how, Rect{12, 0, 396, 100}, 18, 17, TextAlign::Center,
         "Every chest wins trophies.\nThe count at the top shows your\ntrophies and the next arena's mark.", kDim);
  // The list pop-up: its title and close button stay put while the rows scroll under them.
  UiPanel& list = l.Panel("ArenaList", &screen, Rect{0, 0, kWidth, kContentH}, 19, kPopupColor);
  MakeModal(list, "CloseBtnClicked");
  l.Text("ArenaListTitle", &list, Rect{20, 20, 420, 44}, 20, 26, TextAlign::Left, "Every arena").bold = true;
  // The rows scroll above the banner.
  constexpr float rowsY = 84;
  UiPanel& rows = l.Panel("ArenaListRows", &list, Rect{0, rowsY, kWidth, kBannerY - 4 - kScreenY - rowsY}, 20, kClear);
  rows.scrollable = true;
  // Every arena by index and name, top arena last.
  constexpr float rowH = 40;
  for (std::int32_t a = 0; a < 24; ++a) {
    l.Text(fmt::format("ArenaListRow{}", a), &rows, Rect{20, static_cast<float>(a) * rowH, 420, rowH - 4}, 20, 18,
           TextAlign::Left, fmt::format("Arena {}: {}", a, Inventory::ArenaName(a)));
  }
  rows.contentHeight = 24 * rowH + 20;
  l.Image("CloseBtnIcon", &list, Rect{460, 10, 64, 64}, 21, kCloseColor);
  l.Text("CloseBtn", &list, Rect{460, 10, 64, 64}, 22, 22, TextAlign::Center, "X");
  l.Button("CloseBtnClicked", &list, Rect{460, 10, 64, 64}, 23, {}, kClear);
}

void BuildCollection(Layout& l, SpriteLibrary& sprites) {
  UiPanel& screen = l.Panel("InvLoad", nullptr, Rect{0, kScreenY, kWidth, kContentH}, 15, kBackground);
  // Battle deck: eight slots with their level labels.
  for (std::size_t i = 0; i < kDeckSlotCount; ++i) {
    const float x = 6 + static_cast<float>(i) * 66.5f;
    l.Image(fmt::format("BattleDeckSlot{}", i + 1), &screen, Rect{x, 6, 62, 76}, 16, kTabColor)
        .SetSprite(sprites.Load("Sprites/CardList"));
    l.Text(fmt::format("BattleDeck{}", i + 1), &screen, Rect{x, 84, 62, 20}, 16, 13);
  }
  // The card list: 103 tiles with their level labels, five to a row, scrolling above the banner.
  UiPanel& list = l.Panel("CardList", &screen, Rect{0, 110, kWidth, kBannerY - 4 - kScreenY - 110}, 16, kClear);
  list.scrollable = true;
  constexpr float tileW = 100;
  constexpr float tileH = 150;
  const auto& tiles = kCardTileOrder;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const float x = 8 + static_cast<float>(i % 5) * (tileW + 6);
    const float y = 4 + static_cast<float>(i / 5) * (tileH + 6);
    const std::string_view word = ToString(tiles[i]);
    l.Image(std::string(word), &list, Rect{x, y, tileW, 124}, 17, kButtonColor).keepAspect = true;
    l.Text(fmt::format("{}Lv", word), &list, Rect{x, y + 126, tileW, 22}, 17, 15);
  }
  list.contentHeight = 4 + static_cast<float>((tiles.size() + 4) / 5) * (tileH + 6);
  // Karnveld has a level label but no tile; it stays out of sight behind the list.
  l.Text("KarnveldLv", &screen, Rect{0, 0, 0, 0}, 0, 1).SetActive(false);

  // The card detail page: an opaque sheet over the card list (drawn above the level labels,
  // which stay shown), below the deck slots so that they stay in reach. Every element of the
  // page starts hidden and lies on the sheet; the page's handlers show and hide them.
  constexpr int z = 30;
  UiImage& page = l.Image("StatPage", &screen, Rect{6, 110, kWidth - 12, kContentH - 114}, z, kPopupColor);
  page.closeButton = "CancelBtn";  // Escape closes the page; being solid, it takes the taps over the list
  std::vector<UiElement*> fields{&page};
  auto field = [&fields](auto& element) -> decltype(element) {
    fields.push_back(&element);
    return element;
  };
  UiImage& picture = field(l.Image("StatUnitIcon", &page, Rect{12, 12, 120, 150}, z + 1, kButtonColor));
  picture.keepAspect = true;
  field(l.Text("StatName", &page, Rect{144, 10, 372, 38}, z + 1, 26, TextAlign::Left)).bold = true;
  field(l.Text("StatCardRarity", &page, Rect{144, 50, 180, 28}, z + 1, 18, TextAlign::Left, {}, kGoldText));
  field(l.Text("StatCardType", &page, Rect{330, 50, 186, 28}, z + 1, 18, TextAlign::Left, {}, kDim));
  // The copies bar: green when an upgrade is possible, blue otherwise.
  field(l.Image("StatEXPIcon", &page, Rect{144, 90, 110, 16}, z + 1, kBarGreen));
  field(l.Text("StatEXPText", &page, Rect{262, 84, 254, 28}, z + 1, 18, TextAlign::Left));
  field(l.Text("StatUnitDescript", &page, Rect{144, 116, 372, 50}, z + 1, 15, TextAlign::Left, {}, kDim));
  // Ten rows in two columns: the icon, then the label over the value.
  for (std::size_t i = 0; i < kStatRowCount; ++i) {
    const float x = 12 + static_cast<float>(i % 2) * 256;
    const float y = 170 + static_cast<float>(i / 2) * 50;
    l.Image(fmt::format("StatRow{}", i), &page, Rect{x, y, 248, 46}, z + 1, kCellColor);
    field(l.Image(fmt::format("StatBtn{}", i), &page, Rect{x + 3, y + 3, 40, 40}, z + 2)).keepAspect = true;
    field(l.Text(fmt::format("StatBtnText{}", i), &page, Rect{x + 50, y + 1, 194, 44}, z + 2, 14, TextAlign::Left));
  }
  // Close, and the upgrade with its price; the deck buttons under them, all above the banner.
  constexpr float buttonsY = 422;
  l.Image("CancelBtnBack", &page, Rect{12, buttonsY, 160, 46}, z + 1, kCloseColor);
  field(l.Text("CancelBtn", &page, Rect{12, buttonsY, 160, 46}, z + 2, 20, TextAlign::Center, "Close"));
  // The whole plate, price included, is the upgrade button; its caption takes the left part.
  l.Image("UpgradeBtnBack", &page, Rect{184, buttonsY, 332, 46}, z + 1, kButtonColor);
  UiText& upgrade =
      field(l.Text("UpgradeBtn", &page, Rect{184, buttonsY, 332, 46}, z + 2, 20, TextAlign::Center, "Upgrade"));
  upgrade.textBox = Rect{0, 0, 190, 46};
  UiText& price = field(l.Text("StatUpgradeText", &page, Rect{374, buttonsY, 134, 46}, z + 2, 20, TextAlign::Right, {}, kGoldText));
  price.bold = true;
  UiImage& use = field(l.Image("UseDeckBtn", &page, Rect{12, buttonsY + 52, 246, 42}, z + 1, kBarGreen));
  l.Text("UseDeckBtnCaption", &use, Rect{0, 0, 246, 42}, z + 2, 20, TextAlign::Center, "Add to deck");
  UiImage& remove = field(l.Image("RemoveDeckBtn", &page, Rect{270, buttonsY + 52, 246, 42}, z + 1, kCloseColor));
  l.Text("RemoveDeckBtnCaption", &remove, Rect{0, 0, 246, 42}, z + 2, 20, TextAlign::Center, "Remove from deck");
  for (UiElement* e : fields) e->SetActive(false);
}

void BuildTracker(Layout& l, SpriteLibrary& sprites) {
  UiPanel& screen = l.Panel("ChestTrackerCanvas", nullptr, Rect{0, 0, kWidth, 960}, 40, kBackground);
  screen.closeButton = "ChestTrackerCancelBtnClick";  // Escape closes the screen
  l.Text("ChestTrackerTitle", &screen, Rect{10, 10, 400, 40}, 41, 26, TextAlign::Left, "Chest cycle").bold = true;
  l.Button("InfoChestTrackerCanvasClicked", &screen, Rect{420, 10, 50, 40}, 41, "?", kTabColor, 22);
  l.Button("ChestTrackerCancelBtnClick", &screen, Rect{478, 10, 50, 40}, 41, "X", kCloseColor, 22);
  // The marked position and the three distances, each in a plate with its caption.
  struct Readout {
    std::string_view field;
    std::string_view caption;
    Color color;
  };
  constexpr std::array<Readout, 4> readouts{{
      {"ChestNumber", "Position", Color{255, 255, 255, 255}},
      {"NextDorvin", "Next Dorvin", kGoldText},
      {"NextHobrenn", "Next Hobrenn", kGemText},
      {"NextWistrad", "Next Wistrad", kElixirText},
  }};
  for (std::size_t i = 0; i < readouts.size(); ++i) {
    const Readout& r = readouts[i];
    const float x = 10 + static_cast<float>(i) * 131;
    UiImage& plate = l.Image(fmt::format("{}Plate", r.field), &screen, Rect{x, 58, 127, 96}, 41, kCellColor);
    l.Text(fmt::format("{}Caption", r.field), &plate, Rect{0, 6, 127, 22}, 42, 16, TextAlign::Center,
           std::string(r.caption), kDim);
    l.Text(std::string(r.field), &plate, Rect{0, 30, 127, 60}, 42, 38, TextAlign::Center, "-", r.color).bold = true;
  }
  l.Text("ChestTrackerHint", &screen, Rect{10, 160, 520, 44}, 41, 16, TextAlign::Center,
         "Tap the position you have reached. Each number is how many\n"
         "chests ahead the next of its kind is: 1 is the very next chest.",
         kDim);
  // The 240 positions, ten to a row, each tile its picture over its number; the grid scrolls
  // above the banner.
  UiPanel& grid = l.Panel("ChestTrackerGrid", &screen, Rect{0, 210, kWidth, kBannerY - 4 - 210}, 41, kClear);
  grid.scrollable = true;
  constexpr float tileW = 48;
  constexpr float tileH = 64;
  for (std::size_t i = 0; i < kTrackerTileCount; ++i) {
    const float x = 11 + static_cast<float>(i % 10) * 52;
    const float y = 4 + static_cast<float>(i / 10) * (tileH + 4);
    UiImage& tile = l.Image(fmt::format("Chest{}", i + 1), &grid, Rect{x, y, tileW, tileH}, 42, kCellColor);
    tile.SetSprite(sprites.Load("Sprites/CardList"));
    tile.pictureBox = Rect{6, 3, 36, 38};
    l.Text(fmt::format("Chest{}Number", i + 1), &tile, Rect{0, 42, tileW, 20}, 43, 16, TextAlign::Center,
           fmt::format("{}", i + 1)).bold = true;
  }
  grid.contentHeight = 8 + static_cast<float>(kTrackerTileCount / 10) * (tileH + 4);

  // The help overlay lies inside the screen, so it goes when the screen closes. Drawn above the
  // screen, it is what Escape closes first.
  UiPanel& info = l.Panel("ChestTrackerCanvasInfo", &screen, Rect{30, 220, kWidth - 60, 330}, 45, kPopupColor);
  info.closeButton = "InfoChestTrackerCancelBtnClick";
  l.Text("ChestTrackerInfoTitle", &info, Rect{16, 14, kWidth - 92, 36}, 46, 24, TextAlign::Left, "The chest cycle")
      .bold = true;
  l.Text("ChestTrackerInfoText", &info, Rect{16, 58, kWidth - 92, 180}, 46, 18, TextAlign::Left,
         "Chests come in a fixed cycle of 240 that starts\n"
         "again at 1 after the 240th.\n\n"
         "Tap the position of the chest you have reached.\n"
         "The tracker then shows how many chests ahead\n"
         "the next Dorvin, Hobrenn and Wistrad chest is:\n"
         "1 means the very next one.");
  l.Button("InfoChestTrackerCancelBtnClick", &info, Rect{(kWidth - 60) / 2 - 60, 254, 120, 56}, 46, "OK", kButtonColor, 22);
}

// Wires each handler of the controller's table to its button element and checks both
// directions: every laid-out button has a handler, every handler with an element reaches an
// element of the scene, and no element calls two handlers.
void WireButtons(Scene& scene, ChestOpener& opener, const std::vector<std::string>& buttons) {
  std::set<std::string_view, std::less<>> wired;
  for (const ChestOpener::Handler& h : ChestOpener::Handlers()) {
    if (h.element.empty()) continue;
    UiElement* target = scene.Find(h.element);
    if (target == nullptr) throw std::logic_error("handler " + h.name + " has no button " + h.element);
    if (!wired.insert(h.element).second) throw std::logic_error("button " + h.element + " has two handlers");
    BindButton(*target, [&opener, call = h.call] { call(opener); });
  }
  for (const std::string& name : buttons) {
    if (wired.count(name) == 0) {
      throw std::logic_error("button " + name + " has no handler");
    }
  }
}

}  // namespace

ChestOpener& BuildZeraDurirScene(Scene& scene, Services& services) {
  SpriteLibrary& sprites = Need(services.sprites, "sprites");
  Layout l(scene);
  l.Image("Background", nullptr, Rect{0, 0, kWidth, 960}, 0, kBackground);
  BuildHeaderAndStatus(l, sprites);
  BuildChestGrid(l, sprites);
  BuildTabs(l);
  BuildLootOverlay(l);
  BuildArenaScreen(l);
  BuildCollection(l, sprites);
  BuildGoals(l);
  BuildBonuses(l, sprites);
  BuildShop(l, sprites);
  BuildRestart(l);
  BuildTracker(l, sprites);

  auto opener = std::make_unique<ChestOpener>(services);
  // Sound clips under their field names.
  ForEachSceneField(*opener, [&](std::string_view name, auto& slot) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(slot)>, Bound<const SoundClip>>) scene.AddClip(std::string(name));
  });
  opener->Bind(scene);
  ChestOpener& controller = static_cast<ChestOpener&>(scene.AddComponent(std::move(opener)));
  WireButtons(scene, controller, l.Buttons());
  return controller;
}

void BuildZeraDurirScene(Scene& scene, SceneHost& host) { BuildZeraDurirScene(scene, host.GetServices()); }

}  // namespace chestsim
