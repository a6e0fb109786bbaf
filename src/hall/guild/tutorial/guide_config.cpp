/*
 * Reads a step from its table row, and picks the steps whose mark in the progress is not yet '1'.
 */
#include "hall/guild/tutorial/guide_config.h"

#include "base/checked.h"

namespace tidehall {

void GuideDataItem::ToConfig(const ConfigTool& data) {
    int id = 0, kind = 0;
    data.Safe2Value("id_", id);
    data.Safe2Value("guide_Type", kind);
    data.Safe2Value("message", message);
    id_ = GuideStep(id);
    guide_Type = GuideKind(kind);
}

std::vector<GuideDataItem> OpenGuideSteps(std::span<const GuideDataItem> rows, std::span<const char16_t> progress,
                                          bool hasNewTasks) {
    std::vector<GuideDataItem> open;
    for (const GuideDataItem& row : rows) {
        // Freeze is 4, so its mark is character 3. A step with no character, such as None at -1,
        // is left out, so a step that comes out open had a mark to set.
        const char16_t* mark = At(progress, static_cast<int64_t>(row.id_) - 1);
        const bool isHint = row.guide_Type == GuideKind::RoomHint || row.guide_Type == GuideKind::HallHint;
        const bool applies = isHint || (row.guide_Type == GuideKind::TaskStep && hasNewTasks);
        if (applies && mark && *mark != u'1') open.push_back(row);
    }
    return open;
}

}  // namespace tidehall
