/*
 * Loads the path table from JSON, finds paths by id, and writes a list of paths back in the same
 * form. Construction takes two passes: the first indexes the paths and counts the main ones, the
 * second lends points to paths that have none. Saving counts on that second pass, since it leaves
 * out points that can be borrowed again on loading.
 */
#include "fish/session/paths/path_group.h"

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace tidehall {
namespace {

using Writer = nlohmann::ordered_json;

// Vectors are stored flat: x, y, z, x, y, z...
std::vector<Vec3> ReadVectors(const Json& array) {
    const std::vector<Json> numbers = array.Items();
    // Only whole triples count: seven numbers give two vectors, and the seventh is dropped.
    std::vector<Vec3> vectors(numbers.size() / 3);
    for (size_t i = 0; i < vectors.size() * 3; ++i) vectors[i / 3][static_cast<int>(i % 3)] = FloatOf(numbers[i]);
    return vectors;
}

Vec3 ReadVector(const Json& array) {
    const std::vector<Vec3> vectors = ReadVectors(array);
    return vectors.empty() ? Vec3(0) : vectors.front();
}

Writer WriteVectors(const std::vector<Vec3>& vectors) {
    constexpr double kPrecision = 1000;
    Writer numbers = Writer::array();
    for (const Vec3& vector : vectors) {
        // Rounds to thousandths, so 12.34567 is written as 12.346.
        for (int axis = 0; axis < 3; ++axis) numbers.push_back(std::round(vector[axis] * kPrecision) / kPrecision);
    }
    return numbers;
}

SinglePath ReadPath(const Json& row) {
    const Json factor = row["factor"];
    // A missing copyid becomes kNoCopy and not 0, because 0 is the id of a main path.
    SinglePath path{.id = IntOf(row["id"]),
                    .copyid = row["copyid"].AsInt().value_or(SinglePath::kNoCopy),
                    .PathName = TextOf(row["PathName"]),
                    .PathPointList = std::make_shared<std::vector<Vec3>>(ReadVectors(row["PathPointList"])),
                    .factor = {ReadVector(factor["Offset"]), FlagOf(factor["FoldX"]), FlagOf(factor["FoldY"]),
                               FlagOf(factor["FoldZ"]), ReadVector(factor["forward"])},
                    .linePro = FloatOf(row["linePro"], SinglePath::kDefaultLinePro)};
    for (const Json& idle : row["pathIdles"].Items()) {
        path.pathIdles.push_back({IntOf(idle["index"]), IntOf(idle["frame"])});
    }
    for (const Json& animation : row["pathAnimations"].Items()) {
        path.pathAnimations.push_back({IntOf(animation["index"]), static_cast<AAType>(IntOf(animation["type"])),
                                       TextOf(animation["name"]), FloatOf(animation["dur"], PathAnimation::kNoRepeat)});
    }
    return path;
}

Writer WritePath(const SinglePath& path, bool withPoints) {
    const PathFactor& factor = path.factor;
    Writer row{{"id", path.id}, {"copyid", path.copyid}, {"PathName", path.PathName}};
    if (withPoints && path.PathPointList) row["PathPointList"] = WriteVectors(*path.PathPointList);
    row["factor"] = {{"Offset", WriteVectors({factor.Offset})},
                     {"FoldX", factor.FoldX},
                     {"FoldY", factor.FoldY},
                     {"FoldZ", factor.FoldZ},
                     {"forward", WriteVectors({factor.forward})}};
    for (const PathIdle& idle : path.pathIdles)
        row["pathIdles"].push_back({{"index", idle.index}, {"frame", idle.frame}});
    for (const PathAnimation& animation : path.pathAnimations) {
        row["pathAnimations"].push_back(
            {{"index", animation.index}, {"type", animation.type}, {"name", animation.name}, {"dur", animation.dur}});
    }
    row["linePro"] = path.linePro;
    return row;
}

}  // namespace

PathGroup::PathGroup(std::vector<SinglePath> paths) : m_paths(std::move(paths)) {
    if (m_paths.empty()) Log::Error("PathConfig no paths");
    for (size_t i = 0; i < m_paths.size(); ++i) {
        // When two rows share an id, the later one holds.
        m_positionOfId[m_paths[i].id] = i;
        // Adds 1 for an id below kSpecialIds and 0 for others. Get uses the count as its modulus,
        // which works only while main ids run from 0 without gaps.
        m_mainPathCount += m_paths[i].id < kSpecialIds;
    }
    // This needs a pass of its own: a copy may stand before its source in the table, and Find
    // works only once the index is filled.
    for (SinglePath& path : m_paths) {
        if (path.Count() == 0) BorrowPoints(path);
    }
}

void PathGroup::BorrowPoints(SinglePath& path) const {
    // On either failure the path keeps no points, so its total frames are 0 and no fish spawns on
    // it.
    if (path.copyid == SinglePath::kNoCopy) return Log::Error("PathConfig no CopyPathName:{}", path.PathName);
    const SinglePath* source = Find(path.copyid);
    if (!source || source->Count() == 0) return Log::Error("PathConfig no path:{}", path.PathName);
    // Shares the one vector instead of copying it. The points are const, and each path still
    // applies its own factor to them.
    path.PathPointList = source->PathPointList;
}

PathGroup PathGroup::FromJson(const Json& table) {
    return PathGroup(RowsOf(table["PathList"], ReadPath));
}

std::string PathGroup::ToJson(const std::vector<SinglePath>& paths) {
    // A copy of an ordinary path borrows its points when the table is loaded, which keeps the table small.
    const auto canBorrow = [&](const SinglePath& path) {
        // Searches from the back to agree with the index, where the later of two equal ids holds.
        const auto source = std::find_if(paths.rbegin(), paths.rend(),
                                         [&](const SinglePath& other) { return other.id == path.copyid; });
        // A source that is itself a copy might still be without points when its borrower is
        // loaded, so such a borrower is written with its own.
        return source != paths.rend() && source->copyid == SinglePath::kNoCopy;
    };
    Writer rows = Writer::array();
    for (const SinglePath& path : paths) rows.push_back(WritePath(path, !canBorrow(path)));
    return Writer{{"PathList", rows}}.dump();
}

const SinglePath* PathGroup::Find(int id) const {
    const auto found = m_positionOfId.find(id);
    return found == m_positionOfId.end() ? nullptr : &m_paths[found->second];
}

const SinglePath* PathGroup::Get(int id) const {
    if (const SinglePath* path = Find(id)) return path;
    // With 40 main paths, an unknown id 1005 becomes 1005 % 40 = 5. An unknown id below the count,
    // a negative one included, is not wrapped and gives null.
    return m_mainPathCount > 0 && id >= m_mainPathCount ? Find(id % m_mainPathCount) : nullptr;
}

int PathGroup::GetPathTotalFrames(int id) const {
    const SinglePath* path = Get(id);
    // A single point leaves nowhere to swim, so it counts as no path.
    return path && path->Count() > 1 ? path->TotalFrames() : 0;
}

}  // namespace tidehall
