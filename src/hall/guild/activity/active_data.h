// The schedule of timed activities. From login to logout it keeps FeatureHooks told of which are open.
#pragma once

#include <map>

#include "base/singletion.h"
#include "engine/scene/routine.h"
#include "hall/guild/activity/activity_config.h"

namespace tidehall {

class ActiveData : public Singletion<ActiveData> {
public:
    void InitData();
    void ClearData();

private:
    Routine FollowClock();

    std::map<int, ActivityItem> m_schedule;
    Task m_following;
};

}  // namespace tidehall
