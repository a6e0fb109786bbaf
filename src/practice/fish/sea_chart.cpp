/*
 * Turns the XML chart into lookup tables once, in the constructor. Seconds and PathsOf then only
 * read them, so the list that PathsOf returns stays valid as long as the chart does.
 */
#include "practice/fish/sea_chart.h"

#include <pugixml.hpp>

#include "base/log.h"

namespace tidehall::practice {
namespace {

// The paths from here on belong to the tides and the summons.
constexpr int kFirstSpecialPath = 1000;

}  // namespace

SeaChart::SeaChart(std::string_view xml) {
    // The file declares UTF-16 but holds UTF-8.
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = document.child("GameCFG");

    for (const pugi::xml_node item : root.child("paths").children("PathItem")) {
        const int id = item.child("id").text().as_int();
        m_seconds[id] = item.child("time").text().as_double();
        if (id < kFirstSpecialPath) m_commonPaths.push_back(id);
    }
    // This must follow the loop above, since it takes each owned path back out of the ordinary
    // ones: with paths 1, 2 and 3 and a kind that owns 2, the kinds without their own share 1 and
    // 3. A kind listed without paths gets no entry and so shares them too.
    for (const pugi::xml_node item : root.child("fishs").children("FishItem")) {
        for (const pugi::xml_node path : item.child("paths").children("int")) {
            m_ownPaths[FishType(item.child("kind").text().as_int())].push_back(path.text().as_int());
            std::erase(m_commonPaths, path.text().as_int());
        }
    }
    if (m_commonPaths.empty()) Log::Error("the server's fish table has no ordinary paths");
}

double SeaChart::Seconds(int path) const {
    const auto found = m_seconds.find(path);
    return found == m_seconds.end() ? 0 : found->second;
}

const std::vector<int>& SeaChart::PathsOf(FishType kind) const {
    const auto own = m_ownPaths.find(kind);
    return own == m_ownPaths.end() ? m_commonPaths : own->second;
}

}  // namespace tidehall::practice
