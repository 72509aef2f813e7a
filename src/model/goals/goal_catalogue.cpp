/*
 * Defines the table of account goals as constant data, one row per goal, for the code that writes
 * goal texts, evaluates goals and moves bars. The header's extern declaration gives the const
 * array external linkage, so this include is needed for other sources to link to it.
 */
#include "model/goals/goal_catalogue.h"

namespace chestsim {

namespace {
// Shared by the rows whose progress is a stored counter; the last two rows name their own kind and
// leave the progress key empty.
constexpr auto kCounter = GoalProgress::Counter;
}  // namespace

// Row order is part of the contract: kTrophyGoal (16) and kLevelGoal (17) index the last two rows,
// so a row inserted before them shifts both. Values are matched to the AccountGoal fields by
// position. A missing row would still compile and leave an empty goal at the end. Keys and element
// names are looked up as text, so their uneven spelling and capitals matter. With a target of 10
// the first row reads "Purchase 10 times in shop"; the last has no text after the number.
const std::array<AccountGoal, kAccountGoalCount> kAccountGoals{{
    {"ReachshopBuyText", "shopBuyCounter", "currentshopBuyBar", "Purchase ", " times in shop", "shopBuyOpened", "shopBuyUpgradeCount", kCounter},
    {"ReachextraUpgradeText", "extraUpgradeCounter", "currentextraUpgradeBar", "Upgrade ", " times", "extraUpgradeOpened", "extraUpgradeCount", kCounter},
    {"ReachtvZendryText", "tvZendryCounter", "currenttvZendryBar", "Watch ", " ads", "tvZendryOpened", "tvZendryCount", kCounter},
    {"ReachanyChestText", "anyChestCounter", "currentanyChestBar", "Open Any Chest ", " times", "anyChestOpened", "anyChestCount", kCounter},
    {"ReachThrummenChestText", "ThrummenChestCounter", "currentthrummenChestBar", "Open Thrummen Chest ", " times", "thrummenChestOpened", "thrummenChestCount", kCounter},
    {"ReachbrennitChestText", "brennitChestCounter", "currentbrennitChestBar", "Open Brennit Chest ", " times", "brennitChestOpened", "brennitChestCount", kCounter},
    {"ReachhobrennChestText", "hobrennChestCounter", "currenthobrennChestBar", "Open Hobrenn Chest ", " times", "hobrennChestOpened", "hobrennChestCount", kCounter},
    {"ReachsabrantChestText", "sabrantChestCounter", "currentsabrantChestBar", "Open Sabrant Chest ", " times", "sabrantChestOpened", "sabrantChestCount", kCounter},
    {"ReachnarvoltChestText", "narvoltChestCounter", "currentnarvoltChestBar", "Open Narvolt Chest ", " times", "narvoltChestOpened", "narvoltChestCount", kCounter},
    {"ReachulmeridChestText", "ulmeridChestCounter", "currentulmeridChestBar", "Open Ulmerid Chest ", " times", "ulmeridChestOpened", "ulmeridChestCount", kCounter},
    {"ReachwistradChestText", "wistradChestCounter", "currentwistradChestBar", "Open Wistrad Chest ", " times", "wistradChestOpened", "wistradChestCount", kCounter},
    {"ReachzofranChestText", "zofranChestCounter", "currentzofranChestBar", "Open Zofran Chest ", " times", "zofranChestOpened", "zofranChestCount", kCounter},
    {"ReachostravChestText", "ostravChestCounter", "currentostravChestBar", "Open Ostrav Chest ", " times", "ostravChestOpened", "ostravChestCount", kCounter},
    {"ReachcravathChestText", "cravathChestCounter", "currentcravathChestBar", "Open Cravath Chest ", " times", "cravathChestOpened", "cravathChestCount", kCounter},
    {"ReachdorvinChestText", "dorvinChestCounter", "currentdorvinChestBar", "Open Dorvin Chest ", " times", "dorvinChestOpened", "dorvinChestCount", kCounter},
    {"ReachpelloryChestText", "pelloryChestCounter", "currentpelloryChestBar", "Open Pellory Chest ", " times", "pelloryChestOpened", "pelloryChestCount", kCounter},
    {"ReachXcTrophyText", "CTrophyQuestCounter", "currentcTrophyBar", "Collect ", " Trophies", "cTrophy", "", GoalProgress::Trophies},
    {"ReachXLevelText", "LevelQuestCounter", "currentLvBar", "Reach Player Level ", "", "pLv", "", GoalProgress::PlayerLevel},
}};

}  // namespace chestsim
