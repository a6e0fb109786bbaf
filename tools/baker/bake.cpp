/*
 * Bakes a content folder step by step, doing no more than the sources call for. If the stamp of
 * the sources matches the one in the record, nothing is done. Otherwise the whole content is
 * planned, the plan's keys are compared with those recorded for each baked file, and only products
 * whose key differs are made and written. The record is written before the first file changes and
 * again at the end, so a bake that was cut short is picked up by the next.
 */
#include "baker/bake.h"

#include <filesystem>
#include <pugixml.hpp>

#include "baker/fault.h"
#include "baker/pictures/picture_step.h"
#include "baker/plan.h"
#include "baker/sounds/sound_step.h"
#include "baker/sources.h"
#include "base/files.h"
#include "base/md5.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordName = "baked.txt";

// What the last bake left behind.
struct Record {
    std::string stamp;  // of the sources; empty after a fault
    std::map<std::string, std::string> keyByFile;
};

// The stamp's own line has no tab and is passed over by the loop. Without a record the stamp is
// empty, which matches no digest, so a full bake follows.
Record ReadRecord(const std::string& bakedFolder) {
    const std::string text = ReadFile(bakedFolder + kRecordName).value_or("");
    Record record{.stamp = text.substr(0, text.find('\n'))};
    for (std::string_view line : Split(text, '\n')) {
        const auto fields = Split(line, '\t');
        // Update deletes recorded files that are no longer planned, so a path leading out of the
        // folder must not get in.
        if (fields.size() != 2 || !StaysInsideFolder(fields[1])) continue;
        const std::string file(fields[1]);
        if (fs::exists(bakedFolder + file)) {
            record.keyByFile[file] = fields[0];
        } else {
            // A baked file has vanished, so the bake must run even if no source has changed.
            record.stamp.clear();
        }
    }
    return record;
}

void Write(const std::string& file, std::string_view bytes) {
    if (!ReplaceFile(file, bytes)) throw PlacedFault(file, "cannot be written");
}

void WriteRecord(const std::string& bakedFolder, const Record& record) {
    std::string text = record.stamp + '\n';
    for (const auto& [file, key] : record.keyByFile) text += fmt::format("{}\t{}\n", key, file);
    Write(bakedFolder + kRecordName, text);
}

// Changes whenever a source or this program does, without reading either.
std::string SourceStamp(const std::string& contentFolder) {
    const auto describe = [](const std::string& file) {
        return fmt::format("{} {} {}\n", file, fs::file_size(file),
                           fs::last_write_time(file).time_since_epoch().count());
    };
    std::string facts = describe("/proc/self/exe");
    for (const std::string& file : FilesBelow(contentFolder)) facts += describe(contentFolder + file);
    return Md5Hex(facts);
}

bool PlanCopies(Plan& plan, const std::string& folder, std::string_view logicalFolder) {
    bool good = true;
    for (const std::string& name : FilesBelow(folder)) {
        const std::string file = folder + name;
        // Each file has its own Attempt, so that a fault in one does not keep the others from
        // being planned.
        good &= Attempt(file, [&] {
            const std::string text = ReadSource(file);
            if (name.ends_with(".json")) CheckJson(text);
            // The parsed document is thrown away. Parsing only finds faults, and the text is baked
            // as it stands.
            if (pugi::xml_document document; name.ends_with(".xml")) ParseXml(document, text, file);
            plan.Add(LogicalPath(logicalFolder, name), Given(text, file));
        });
    }
    return good;
}

bool PlanAll(Plan& plan, const std::string& contentFolder, const std::vector<Generator>& generators) {
    // Joined with &= and not &&, so that later steps still run and report their faults after an
    // earlier one has failed.
    bool good = PlanCopies(plan, contentFolder + "templates/", "");
    good &= PlanCopies(plan, contentFolder + "tables/", "");
    good &= PlanCopies(plan, contentFolder + "theme/", "theme/");
    good &= PlanPictures(plan, contentFolder + "pictures/");
    good &= PlanSounds(plan, contentFolder + "sounds/");
    for (const Generator& generate : generators) {
        const std::string place = "a generator";
        good &= Attempt(place, [&] {
            for (GeneratedFile& file : generate(contentFolder)) {
                plan.Add(LogicalPath("", file.path), Given(std::move(file.bytes), place));
            }
        });
    }
    return good;
}

// Brings the folder and its record up to date. False if a file could not be made.
bool Update(const std::string& bakedFolder, Record& record, const ProductsByPath& files,
            const std::string& cacheFolder) {
    // What stays in the record is up to date. A file that is no longer planned is deleted too, but
    // one that was never recorded is left alone.
    std::erase_if(record.keyByFile, [&](const auto& entry) {
        const auto planned = files.find(entry.first);
        if (planned == files.end()) fs::remove(bakedFolder + entry.first);
        return planned == files.end() || planned->second->key != entry.second;
    });
    // Should the bake be cut short, the record must not vouch for files that are about to change.
    record.stamp.clear();
    std::vector<std::string> staleFiles;
    Products stale;
    for (const auto& [file, product] : files) {
        // Emplace fails for a file that is still recorded, which needs no work. The others are
        // entered as "stale" before they are written, so that a later bake knows of them even if
        // this one stops half-way.
        if (!record.keyByFile.emplace(file, "stale").second) continue;
        staleFiles.push_back(file);
        stale.push_back(product);
    }
    WriteRecord(bakedFolder, record);

    Make(stale, cacheFolder);
    bool good = true;
    for (size_t i = 0; i < stale.size(); ++i) {
        good &= stale[i]->bytes.has_value();
        // A product that could not be made keeps its "stale" entry, and the file from an earlier
        // bake stays in place.
        if (!stale[i]->bytes) continue;
        Write(bakedFolder + staleFiles[i], *stale[i]->bytes);
        record.keyByFile[staleFiles[i]] = stale[i]->key;
    }
    return good;
}

}  // namespace

bool Bake(const BakeOptions& options) {
    // Joining with "" ends the path with a separator, "content" becoming "content/", which the
    // plain string joins in this file rely on.
    const std::string contentFolder = fs::path(options.contentFolder) / "";
    const std::string bakedFolder = fs::path(options.bakedFolder) / "";
    bool good = true;
    const bool finished = Attempt(contentFolder, [&] {
        // Taken before the sources are read, so an edit made during the bake still changes the
        // next stamp.
        const std::string stamp = SourceStamp(contentFolder);
        Record record = ReadRecord(bakedFolder);
        if (record.stamp == stamp) return;

        Plan plan(contentFolder + "archives.json");
        good &= PlanAll(plan, contentFolder, options.generators);
        good &= Update(bakedFolder, record, plan.Files(), options.cacheFolder);
        // After a fault the stamp stays empty, so the next bake tries again even with unchanged
        // sources.
        if (good) record.stamp = stamp;
        WriteRecord(bakedFolder, record);
    });
    return finished && good;
}

}  // namespace tidehall::baker
