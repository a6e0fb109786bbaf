// The table of prepared paths. The server names only a path's id; every client takes the points from here.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fish/session/paths/single_path.h"
#include "fish/session/tables/built_in_table.h"

namespace tidehall {

class PathGroup : public BuiltInTable<PathGroup> {
public:
    static constexpr std::string_view kPath = "buyuconfig/PathGroup";
    // Main paths are numbered from 0; special ones (tides, summons) lie above this.
    static constexpr int kSpecialIds = 1000;

    explicit PathGroup(std::vector<SinglePath> paths);
    static PathGroup FromJson(const Json& table);
    static std::string ToJson(const std::vector<SinglePath>& paths);

    // An id beyond the table falls back to a main path. Null when none resolves.
    const SinglePath* Get(int id) const;
    // 0 when no path with points resolves, so that no fish is made for it.
    int GetPathTotalFrames(int id) const;
    int MainPathCount() const { return m_mainPathCount; }
    const std::vector<SinglePath>& PathList() const { return m_paths; }

private:
    const SinglePath* Find(int id) const;
    void BorrowPoints(SinglePath& path) const;

    std::vector<SinglePath> m_paths;
    std::unordered_map<int, size_t> m_positionOfId;
    int m_mainPathCount = 0;
};

}  // namespace tidehall
