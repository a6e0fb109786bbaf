// How long each path takes and which paths a kind keeps to, from the XML that the authoring tools write for servers.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "net/protocol/records/fish_types.h"

namespace tidehall::practice {

class SeaChart {
public:
    // A text that cannot be read is logged, and gives a chart without paths.
    explicit SeaChart(std::string_view xml);

    // 0 for a path that is not on the chart.
    double Seconds(int path) const;
    // The kind's own paths, or else the ordinary ones that no kind has to itself.
    const std::vector<int>& PathsOf(FishType kind) const;

private:
    std::map<int, double> m_seconds;
    std::map<FishType, std::vector<int>> m_ownPaths;
    std::vector<int> m_commonPaths;
};

}  // namespace tidehall::practice
