/*
 * Maps logical paths to the folder or archive that holds them. Nothing is opened until the first
 * query, when Content builds a catalogue: first the built-in resources, then each archive named by
 * the version lists, with the downloaded copy tried before the built-in one. Reload only drops
 * that catalogue, so the next query builds a new one. Sprite queries go to an index filled
 * alongside the file map.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <map>

#include "base/baked_layout.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/file_store.h"
#include "engine/assets/sprite_index.h"
#include "engine/assets/version_list.h"

namespace tidehall {
namespace {

std::string AsFolder(std::string path) {
    // An empty path stays empty, since that is how a missing download folder is recognised.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

bool IsFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code missing;
    return std::filesystem::is_regular_file(path, missing);
}

// The archives of all sets, from the built-in version lists and then the downloaded ones.
VersionList KnownArchives(const std::string& builtInFolder, const std::string& downloadFolder) {
    // The built-in folder alone decides which sets exist; a list that cannot be read counts as
    // empty.
    const std::string sets = ReadFile(builtInFolder + std::string(baked::kSetList)).value_or("");
    VersionList archives;
    for (const std::string& folder : {builtInFolder, downloadFolder}) {
        if (folder.empty()) continue;
        for (std::string_view set : Words(sets)) {
            const VersionList listed = ParseVersionList(ReadFile(folder + std::string(set)).value_or(""));
            for (const ArchiveVersion& archive : listed) SetVersion(archives, archive);
        }
    }
    return archives;
}

}  // namespace

struct Assets::Catalogue {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, std::shared_ptr<FileStore>, std::less<>> files;
    SpriteIndex sprites;

    void Add(const std::shared_ptr<FileStore>& store, const std::string& path) {
        if (path.ends_with(baked::kSpriteIndexEnding)) sprites.Add(store, path);
        // A path added again replaces its earlier store, so the last archive to hold it wins.
        files[path] = store;
    }

    void AddFolder(const std::string& folder) {
        const auto store = FileStore::OpenFolder(folder);
        for (const std::string& path : store->Paths()) Add(store, path);
    }

    bool AddArchive(const std::string& file) {
        const auto store = FileStore::OpenArchive(file);
        if (!store) return false;
        for (const std::string& path : store->Paths()) {
            // The prefix keeps archives from replacing built-in resources. A rejected entry is
            // logged and skipped, and the rest of the archive is still used.
            if (path.starts_with(baked::kArchivedPrefix) && StaysInsideFolder(path)) {
                Add(store, path);
            } else {
                Log::Error("{}: the entry {} lies outside {}", file, path, baked::kArchivedPrefix);
            }
        }
        return true;
    }
};

std::string Assets::DefaultFolder() {
    std::error_code unknown;
    // The link names the executable, so "/opt/game/bin/app" leads to "/opt/game/content".
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "content";
}

Assets::Assets() : m_bakedFolder(AsFolder(DefaultFolder())) {}

Assets::~Assets() = default;

void Assets::Open(std::string bakedFolder, std::string downloadFolder) {
    m_bakedFolder = AsFolder(std::move(bakedFolder));
    m_downloadFolder = AsFolder(std::move(downloadFolder));
    Reload();
}

void Assets::Reload() {
    // The catalogue goes before the listeners are called, so whatever they read comes from the new
    // content.
    m_catalogue.reset();
    OnReload();
}

std::string Assets::BuiltInArchiveFolder() const {
    return m_bakedFolder + std::string(baked::kArchiveFolder);
}

const std::string& Assets::DownloadFolder() const {
    return m_downloadFolder;
}

Assets::Catalogue& Assets::Content() {
    if (m_catalogue) return *m_catalogue;
    m_catalogue = std::make_unique<Catalogue>();
    m_catalogue->AddFolder(m_bakedFolder + std::string(baked::kResourceFolder));
    for (const ArchiveVersion& archive : KnownArchives(BuiltInArchiveFolder(), m_downloadFolder)) {
        // A broken download leaves the built-in archive in use.
        const std::string downloaded = m_downloadFolder + archive.name;
        // The order matters: an absent download is passed over without an error, and only one that
        // exists but fails to open is logged before the built-in copy is tried.
        if (!m_downloadFolder.empty() && IsFile(downloaded) && m_catalogue->AddArchive(downloaded)) continue;
        const std::string builtIn = BuiltInArchiveFolder() + archive.name;
        if (IsFile(builtIn)) m_catalogue->AddArchive(builtIn);
    }
    return *m_catalogue;
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const auto& files = Content().files;
    const auto found = files.find(path);
    // The stored key is passed on because Read needs a std::string.
    return found == files.end() ? std::nullopt : found->second->Read(found->first);
}

bool Assets::Exists(std::string_view path) {
    return Content().files.contains(path);
}

std::vector<std::string> Assets::List(std::string_view prefix) {
    return KeysWithPrefix(Content().files, prefix);
}

Sprite Assets::GetSprite(std::string_view path) {
    return Content().sprites.Get(path);
}

// This asks the sprite index, whereas Exists asks the file map.
bool Assets::HasSprite(std::string_view path) {
    return Content().sprites.Has(path);
}

std::optional<std::string> Assets::ReadPictureFile(std::string_view path) {
    return Content().sprites.ReadAlone(path);
}

std::vector<std::string> Assets::ListSprites(std::string_view prefix) {
    return Content().sprites.List(prefix);
}

}  // namespace tidehall
