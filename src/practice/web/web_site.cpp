/*
 * Serves four GET paths, which the constructor binds to their handlers. Archives come from
 * published bytes or else from the folder, avatars from a callback whose finds are kept, and the
 * other two replies are put together as text. A file that cannot be found becomes a failure reply
 * through FileReply().
 */
#include "practice/web/web_site.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/md5.h"
#include "base/text.h"
#include "practice/account/accounts.h"

namespace tidehall::practice {
namespace {

WebReply FileReply(std::optional<std::string> bytes, const char* contentType) {
    return bytes ? WebReply{std::move(*bytes), contentType} : WebReply::Failure();
}

}  // namespace

WebSite::WebSite(Server& server, Content content)
    : m_web(server.Web()), m_content(std::move(content)), m_shareKey(Md5Hex(std::to_string(server.Rng().Next()))) {
    m_web.Get(this, kUpdatePath, &WebSite::UpdatePage);
    m_web.Get(this, ArchivePrefix(), &WebSite::Archive);
    m_web.Get(this, kSharePath, &WebSite::Share);
    m_web.Get(this, std::string(Accounts::kAvatarPath), &WebSite::Avatar);
}

std::string WebSite::ShareLink(uint32_t userId) const {
    return fmt::format("https://tidehall.example/invite?from={}", userId);
}

std::string WebSite::ArchivePrefix() const {
    return fmt::format("{}/{}/", kDownloadPath, m_content.platform);
}

WebReply WebSite::UpdatePage(const WebRequest&) const {
    return {fmt::format(R"([{{"key": "appversion", "value": "{}"}}, {{"key": "respath", "value": "{}"}}])", appVersion,
                        m_web.Url(kDownloadPath))};
}

WebReply WebSite::Archive(const WebRequest& request) const {
    const std::string name = request.path.substr(ArchivePrefix().size());
    // The name is appended to the folder as it stands, so one that leads out of it must stop here.
    if (!StaysInsideFolder(name)) return WebReply::Failure();
    return FileReply(m_published.contains(name) ? m_published.at(name) : ReadFile(m_content.archiveFolder + name),
                     "application/octet-stream");
}

WebReply WebSite::Share(const WebRequest& request) const {
    const std::optional<uint32_t> userId = ParseNumber<uint32_t>(request.Query("uid"));
    // The signature is the MD5 of uid, key and tstr in that order, over the text of uid as sent:
    // "007" and "7" sign differently.
    const bool isSigned = request.Query("sign") == Md5Hex(request.Query("uid") + m_shareKey + request.Query("tstr"));
    return {userId && isSigned ? "1," + ShareLink(*userId) : "0"};
}

WebReply WebSite::Avatar(const WebRequest& request) {
    const std::string_view name = std::string_view(request.path).substr(Accounts::kAvatarPath.size());
    // Reads the number before the first dot, so "12.png" gives 12. Without a dot, the whole name
    // is parsed.
    const std::optional<int> number = ParseNumber<int>(name.substr(0, name.find('.')));
    if (!number) return WebReply::Failure();
    if (const auto known = m_avatars.find(*number); known != m_avatars.end()) return {known->second, "image/png"};
    std::optional<std::string> picture = m_content.avatar(*number);
    // Copied before the move below. A picture that is not found is not kept, so the callback is
    // asked again next time.
    if (picture) m_avatars[*number] = *picture;
    return FileReply(std::move(picture), "image/png");
}

}  // namespace tidehall::practice
