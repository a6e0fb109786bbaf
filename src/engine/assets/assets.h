// All baked content under one space of logical paths (docs/content.md). Paths that begin "Assets/" lie in zip
// archives, which a download can replace; all others are built-in resources.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/singletion.h"
#include "engine/assets/sprite.h"

namespace tidehall {

class Assets : public Singletion<Assets> {
public:
    // Names the folder of this platform's archives, on the download server and in the data folder.
    static constexpr std::string_view kPlatformName = "Linux";

    // "../content" beside the executable. It is used, with no download folder, until Open says otherwise.
    static std::string DefaultFolder();

    Assets();
    ~Assets() override;

    // An archive in the download folder overrides the built-in one of the same name. Reloads.
    void Open(std::string bakedFolder, std::string downloadFolder = {});
    // Opens the archives again after a download and raises OnReload. Sprites already handed out stay good.
    void Reload();
    // For whoever caches something made from content.
    CallbackList<> OnReload;

    // Both hold version lists ("mainVersion.txt") and archives, and end with "/" unless empty.
    std::string BuiltInArchiveFolder() const;
    const std::string& DownloadFolder() const;

    // The bytes of a file, named with its extension: "UI/UIHall.xml". A missing file is not logged.
    std::optional<std::string> ReadText(std::string_view path);
    bool Exists(std::string_view path);
    // The files whose paths begin with the prefix, sorted.
    std::vector<std::string> List(std::string_view prefix);

    // A ".png" or ".jpg" ending is ignored. A missing picture logs one error and gives an empty sprite.
    Sprite GetSprite(std::string_view path);
    bool HasSprite(std::string_view path);
    // The file of a picture as it was baked, if it has a page of its own. It saves decoding what is only passed on.
    std::optional<std::string> ReadPictureFile(std::string_view path);
    std::vector<std::string> ListSprites(std::string_view prefix);

private:
    struct Catalogue;
    Catalogue& Content();

    std::string m_bakedFolder;
    std::string m_downloadFolder;
    std::unique_ptr<Catalogue> m_catalogue;
};

}  // namespace tidehall
