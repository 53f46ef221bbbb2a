// The parsing and indexing code of the progression tables, compiled once.

#include "gamedata/core/table_loader.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/events.hpp"
#include "gamedata/progression/guidance.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/targets.hpp"
#include "gamedata/progression/wishes.hpp"

namespace gamedata {

// Each line takes the row type, not its Table alias, and relies on the TableSpec from one of the
// headers above. A table added here needs its header included too.
GAMEDATA_COMPILE_TABLE(AllianceFlag);
GAMEDATA_COMPILE_TABLE(AllianceShopItem);
GAMEDATA_COMPILE_TABLE(AllianceTarget);
GAMEDATA_COMPILE_TABLE(AllianceCityPoint);
GAMEDATA_COMPILE_TABLE(AllianceTargetStage);
GAMEDATA_COMPILE_TABLE(AllianceTechnology);
GAMEDATA_COMPILE_TABLE(AllianceTechnologyLevel);
GAMEDATA_COMPILE_TABLE(AllianceTechnologyTier);
GAMEDATA_COMPILE_TABLE(DailyTask);
GAMEDATA_COMPILE_TABLE(ActivityChest);
GAMEDATA_COMPILE_TABLE(SignInDay);
GAMEDATA_COMPILE_TABLE(SpecialDateReward);
GAMEDATA_COMPILE_TABLE(OnlineReward);
GAMEDATA_COMPILE_TABLE(ShareEvent);
GAMEDATA_COMPILE_TABLE(GuideStep);
GAMEDATA_COMPILE_TABLE(HelpEntry);
GAMEDATA_COMPILE_TABLE(AdvisorTip);
GAMEDATA_COMPILE_TABLE(AnimatedFace);
GAMEDATA_COMPILE_TABLE(Quest);
GAMEDATA_COMPILE_TABLE(QuestGroup);
GAMEDATA_COMPILE_TABLE(QuestGoal);
// This spec has a `complete` hook that fills the derived `reward` through make_reward_entry, so
// the row's three columns meet the same rules as a list entry.
GAMEDATA_COMPILE_TABLE(QuestReward);
GAMEDATA_COMPILE_TABLE(Nobility);
GAMEDATA_COMPILE_TABLE(NobilityReward);
// The spec's check_table runs the level curve's check over the rows as a whole.
GAMEDATA_COMPILE_TABLE(VipLevel);
GAMEDATA_COMPILE_TABLE(VipPrivilege);
// The `reward` cells here go through CellTraits<RewardList>::parse.
GAMEDATA_COMPILE_TABLE(Target);
GAMEDATA_COMPILE_TABLE(TargetGroupReward);
GAMEDATA_COMPILE_TABLE(Wish);
GAMEDATA_COMPILE_TABLE(WishReward);

}  // namespace gamedata
