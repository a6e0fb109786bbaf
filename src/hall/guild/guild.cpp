/*
 * Starts the activity clock at login and, at logout, stops it and clears the boards and union
 * items, so that they do not carry over to the next login.
 */
#include "hall/guild/guild.h"

#include "app/feature_hooks.h"
#include "hall/guild/activity/active_data.h"
#include "hall/guild/rank/rank_data.h"
#include "hall/guild/union/union_items.h"

namespace tidehall {

void RegisterGuild() {
    FeatureHooks& hooks = FeatureHooks::Instance();
    hooks.OnLogin.Add(&ActiveData::Instance(), &ActiveData::InitData);
    hooks.OnLogout.Add(&ActiveData::Instance(), &ActiveData::ClearData);
    hooks.OnLogout.Add(&RankData::Instance(), &RankData::ClearAll);
    hooks.OnLogout.Add(&UnionItems::Instance(), &UnionItems::Clear);
}

}  // namespace tidehall
