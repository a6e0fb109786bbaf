/*
 * Plans the atlas pages and sprite indexes for the SVG sheets below a folder. The sheets are
 * loaded, their pictures read in parallel and gathered in one vector, then grouped by archive and
 * atlas. The groups and the pages point into that vector, so it must not grow or move once
 * grouping has begun. A fault turns the result false, but the other sheets and pictures are still
 * planned.
 */
#include "baker/pictures/picture_step.h"

#include <fmt/format.h>

#include <atomic>

#include "baker/fault.h"
#include "baker/pictures/atlas.h"
#include "baker/sources.h"
#include "base/baked_layout.h"

namespace tidehall::baker {
namespace {

using Atlases = std::map<std::string, std::vector<const Picture*>>;

bool ReadSheets(const std::string& folder, std::vector<Picture>& pictures) {
    const std::vector<std::string> names = FilesBelow(folder, ".svg");
    std::atomic<bool> good = true;
    SheetLibrary library(folder);
    std::vector<const Sheet*> sheets(names.size());
    // Loading stays on one thread, because the library changes its own tables as one sheet pulls
    // in others. The parallel part only reads sheets that are complete.
    for (size_t i = 0; i < names.size(); ++i) {
        if (!Attempt(folder + names[i], [&] { sheets[i] = &library.Get(names[i]); })) good = false;
    }
    // Each sheet writes to a slot of its own, so the workers need no lock. Joining the slots in
    // the order of the names makes the result independent of which worker ends first.
    std::vector<std::vector<Picture>> exported(names.size());
    ForEachInParallel(names.size(), [&](size_t i) {
        // A sheet that failed to load is still null and has been logged already.
        if (sheets[i] && !Attempt(folder + names[i], [&] { exported[i] = PicturesOf(*sheets[i]); })) good = false;
    });
    for (size_t i = 0; i < names.size(); ++i) {
        for (Picture& picture : exported[i]) {
            if (picture.atlas.empty()) picture.atlas = names[i];
            pictures.push_back(std::move(picture));
        }
    }
    return good;
}

std::string IndexLines(const Plan& plan, const std::string& archive, const Page::Cell& cell) {
    const Picture& picture = *cell.picture;
    std::string lines;
    for (const std::string& path : picture.paths) {
        // A picture whose paths lie in two archives is packed in both, and each index lists only
        // the paths of its own archive.
        if (plan.ArchiveOf(path) != archive) continue;
        lines +=
            fmt::format("sprite\t{}\t{} {} {} {} {} {} {}\n", path, cell.x, cell.y, picture.width, picture.height,
                        fmt::join(picture.size, " "), fmt::join(picture.border, " "), fmt::join(picture.pivot, " "));
    }
    return lines;
}

// Each archive has pages and an index of its own, so that it can be replaced alone.
void PlanAtlases(Plan& plan, const std::string& archive, const Atlases& atlases) {
    const std::string folder = archive.empty() ? "atlas/" : fmt::format("{}atlas/{}/", baked::kArchivedPrefix, archive);
    std::string index;
    for (const auto& [atlas, pictures] : atlases) {
        // Numbers start again for each atlas, so an atlas "ui" with two pages gives "ui.0.page"
        // and "ui.1.page".
        int number = 0;
        for (const Page& page : PackAtlas(pictures)) {
            const std::string path = LogicalPath(folder, fmt::format("{}.{}.page", atlas, number++));
            plan.AddTo(archive, path, PageProduct(page));
            index += fmt::format("page\t{}\t{} {}\n", path, page.width, page.height);
            for (const Page::Cell& cell : page.cells) index += IndexLines(plan, archive, cell);
        }
    }
    // The index can be added only now, since it names the pages and the place of each picture on
    // them.
    plan.AddTo(archive, fmt::format("{}index{}", folder, baked::kSpriteIndexEnding), Given(index, "the sprite index"));
}

}  // namespace

bool PlanPictures(Plan& plan, const std::string& folder) {
    std::vector<Picture> pictures;
    bool good = ReadSheets(folder, pictures);

    std::map<std::string, const Picture*> byPath;
    std::map<std::string, Atlases> byArchive;
    for (const Picture& picture : pictures) {
        // The &= runs the work even after an earlier fault, where && would skip it.
        good &= Attempt(picture.png->place, [&] {
            std::set<std::string> archives;
            for (const std::string& path : picture.paths) {
                const auto [entry, added] = byPath.emplace(path, &picture);
                // The first picture keeps the path. The refusal leaves before the grouping below,
                // so the later picture is left out as a whole, under its other names too.
                if (!added) Refuse("{} is already made by {}", path, entry->second->png->place);
                archives.insert(plan.ArchiveOf(path));
            }
            // The set holds an archive once, so several paths in it do not pack the picture there
            // twice.
            for (const std::string& archive : archives) byArchive[archive][picture.atlas].push_back(&picture);
        });
    }
    for (const auto& [archive, atlases] : byArchive) PlanAtlases(plan, archive, atlases);
    return good;
}

}  // namespace tidehall::baker
