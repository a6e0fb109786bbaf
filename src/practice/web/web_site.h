// The operator's web pages, for practice: the update page, the archives, the share link and the avatars.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "practice/core/server.h"

namespace tidehall::practice {

class WebSite : public Owner {
public:
    static constexpr const char* kUpdatePath = "/update.html";
    static constexpr const char* kDownloadPath = "/Download/AssetBundles/123";
    static constexpr const char* kSharePath = "/Api/Share.asp";

    struct Content {
        // The folder of archives and version lists, with a slash at its end, and the name under which it is offered.
        std::string archiveFolder;
        std::string platform;
        // The picture file of an avatar, by its number. Each that is found is asked for once.
        std::function<std::optional<std::string>(int)> avatar;
    };

    WebSite(Server& server, Content content);

    // Drawn afresh for each server.
    const std::string& ShareKey() const { return m_shareKey; }
    // The link that this player's share request is answered with.
    std::string ShareLink(uint32_t userId) const;

    // Offers a file in place of the one in the archive folder, or beside them.
    void Publish(const std::string& name, std::string bytes) { m_published[name] = std::move(bytes); }

    // What the update page accepts; "-1" is any version.
    std::string appVersion = "-1";

private:
    std::string ArchivePrefix() const;
    WebReply UpdatePage(const WebRequest& request) const;
    WebReply Archive(const WebRequest& request) const;
    WebReply Share(const WebRequest& request) const;
    WebReply Avatar(const WebRequest& request);

    WebServer& m_web;
    Content m_content;
    std::string m_shareKey;
    std::map<std::string, std::string> m_published;
    std::map<int, std::string> m_avatars;
};

}  // namespace tidehall::practice
