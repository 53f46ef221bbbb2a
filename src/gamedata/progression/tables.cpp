// The parsing and indexing code of the progression tables, compiled once.

#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/events.hpp"
#include "gamedata/progression/guidance.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/targets.hpp"
#include "gamedata/progression/wishes.hpp"

namespace gamedata {

template class Table<AllianceFlag>;
template class Table<AllianceShopItem>;
template class Table<AllianceTarget>;
template class Table<AllianceCityPoint>;
template class Table<AllianceTargetStage>;
template class Table<AllianceTechnology>;
template class Table<AllianceTechnologyLevel>;
template class Table<AllianceTechnologyTier>;
template class Table<DailyTask>;
template class Table<ActivityChest>;
template class Table<SignInDay>;
template class Table<SpecialDateReward>;
template class Table<OnlineReward>;
template class Table<ShareEvent>;
template class Table<GuideStep>;
template class Table<HelpEntry>;
template class Table<AdvisorTip>;
template class Table<AnimatedFace>;
template class Table<Quest>;
template class Table<QuestGroup>;
template class Table<QuestGoal>;
template class Table<QuestReward>;
template class Table<Nobility>;
template class Table<NobilityReward>;
template class Table<VipLevel>;
template class Table<VipPrivilege>;
template class Table<Target>;
template class Table<TargetGroupReward>;
template class Table<Wish>;
template class Table<WishReward>;

}  // namespace gamedata
