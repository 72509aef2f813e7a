/*
 * Holds the fixed table of the 18 account goals, which the text, bar and payment passes read by
 * index. A row joins the goal's wording with the ChestOpener members behind its numbers and with
 * the kind that says where its progress comes from. The passes use one index for this table, for
 * AccountGoalCounters() and for the rows of goals.account, so the three must keep the same order.
 */
#include "quests/goal_catalogue.h"


namespace chestsim {

namespace {

using O = ChestOpener;
// Marks the 16 rows whose progress is a count kept on ChestOpener; the last two rows take theirs
// from elsewhere.
constexpr auto kCounter = GoalProgress::Counter;

}  // namespace

// The first member pointer is the goal's target, which a payment raises, even where its name ends
// in "Opened"; the second is the progress. The number shown goes between the two wordings, so a
// target of 10 in the first row reads "Purchase 10 times in shop". The trophy and Player Level
// rows have a null progress member and stand last, at 16 and 17, because QuestTexts follows the
// progress member of every goal before kTrophyGoal.
const std::array<AccountGoal, kAccountGoalCount> kAccountGoals{{
    {"ReachshopBuyText", "shopBuyCounter", "currentshopBuyBar", "Purchase ", " times in shop", &O::shopBuyOpened, &O::shopBuyUpgradeCount, kCounter},
    {"ReachextraUpgradeText", "extraUpgradeCounter", "currentextraUpgradeBar", "Upgrade ", " times", &O::extraUpgradeOpened, &O::extraUpgradeCount, kCounter},
    {"ReachtvZendryText", "tvZendryCounter", "currenttvZendryBar", "Watch ", " ads", &O::tvZendryOpened, &O::tvZendryCount, kCounter},
    {"ReachanyChestText", "anyChestCounter", "currentanyChestBar", "Open Any Chest ", " times", &O::anyChestOpened, &O::anyChestCount, kCounter},
    {"ReachThrummenChestText", "ThrummenChestCounter", "currentthrummenChestBar", "Open Thrummen Chest ", " times", &O::thrummenChestOpened, &O::thrummenChestCount, kCounter},
    {"ReachbrennitChestText", "brennitChestCounter", "currentbrennitChestBar", "Open Brennit Chest ", " times", &O::brennitChestOpened, &O::brennitChestCount, kCounter},
    {"ReachhobrennChestText", "hobrennChestCounter", "currenthobrennChestBar", "Open Hobrenn Chest ", " times", &O::hobrennChestOpened, &O::hobrennChestCount, kCounter},
    {"ReachsabrantChestText", "sabrantChestCounter", "currentsabrantChestBar", "Open Sabrant Chest ", " times", &O::sabrantChestOpened, &O::sabrantChestCount, kCounter},
    {"ReachnarvoltChestText", "narvoltChestCounter", "currentnarvoltChestBar", "Open Narvolt Chest ", " times", &O::narvoltChestOpened, &O::narvoltChestCount, kCounter},
    {"ReachulmeridChestText", "ulmeridChestCounter", "currentulmeridChestBar", "Open Ulmerid Chest ", " times", &O::ulmeridChestOpened, &O::ulmeridChestCount, kCounter},
    {"ReachwistradChestText", "wistradChestCounter", "currentwistradChestBar", "Open Wistrad Chest ", " times", &O::wistradChestOpened, &O::wistradChestCount, kCounter},
    {"ReachzofranChestText", "zofranChestCounter", "currentzofranChestBar", "Open Zofran Chest ", " times", &O::zofranChestOpened, &O::zofranChestCount, kCounter},
    {"ReachostravChestText", "ostravChestCounter", "currentostravChestBar", "Open Ostrav Chest ", " times", &O::ostravChestOpened, &O::ostravChestCount, kCounter},
    {"ReachcravathChestText", "cravathChestCounter", "currentcravathChestBar", "Open Cravath Chest ", " times", &O::cravathChestOpened, &O::cravathChestCount, kCounter},
    {"ReachdorvinChestText", "dorvinChestCounter", "currentdorvinChestBar", "Open Dorvin Chest ", " times", &O::dorvinChestOpened, &O::dorvinChestCount, kCounter},
    {"ReachpelloryChestText", "pelloryChestCounter", "currentpelloryChestBar", "Open Pellory Chest ", " times", &O::pelloryChestOpened, &O::pelloryChestCount, kCounter},
    {"ReachXcTrophyText", "CTrophyQuestCounter", "currentcTrophyBar", "Collect ", " Trophies", &O::cTrophy, nullptr, GoalProgress::Trophies},
    {"ReachXLevelText", "LevelQuestCounter", "currentLvBar", "Reach Player Level ", "", &O::pLv, nullptr, GoalProgress::PlayerLevel},
}};

}  // namespace chestsim
