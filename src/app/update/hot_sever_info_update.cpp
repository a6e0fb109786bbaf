/*
 * Fetches a page of keys and values, checks the app version it names and sets the address for
 * resources from it. The outcome is kept, so AwaitResult can answer later callers without another
 * request. A readable page is stored and serves again when a request brings back no text.
 */
#include "app/update/hot_sever_info_update.h"

#include <map>

#include "app/boot/stored_keys.h"
#include "base/log.h"
#include "engine/assets/json.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "framework/utils/versions.h"

namespace tidehall {
namespace {

constexpr double kTimeLimit = 5;
constexpr std::string_view kAnyVersion = "-1";

using HotInfo = std::map<std::string, std::string>;

// A member that is missing reads as empty; one that is there but holds no text spoils the page.
std::optional<std::string> ReadMember(const Json& item, std::string_view name) {
    if (!item.Has(name)) return "";
    return item[name].AsString();
}

std::optional<HotInfo> ParsePage(const std::string& text) {
    const Json page = Json::Parse(text);
    if (!page.IsArray()) return std::nullopt;
    HotInfo info;
    for (const Json& item : page.Items()) {
        if (!item.IsObject()) return std::nullopt;
        std::optional<std::string> key = ReadMember(item, "key");
        std::optional<std::string> value = ReadMember(item, "value");
        if (!key || !value) return std::nullopt;
        // When a key is repeated, the later value wins.
        info[*key] = *value;
    }
    return info;
}

}  // namespace

void HotSeverInfoUpdate::StartUpdate(const std::string& url, Callback<ResultType> onOver) {
    // Forgets the old result and cancels this object's earlier request, so AwaitResult cannot
    // return an outdated outcome while the new request runs.
    m_result.reset();
    Http::Instance().Cancel(this);
    const auto finish = [this, onOver](const HttpResponse& response) {
        m_result = ReadPage(response.body);
        onOver(*m_result);
    };
    Http::Instance().Get(url, {this, finish}, {.timeLimit = kTimeLimit});
}

void HotSeverInfoUpdate::AwaitResult(const std::string& url, Callback<ResultType> onOver) {
    // With a result at hand the callback runs at once, before this call returns.
    if (m_result) return onOver(*m_result);
    StartUpdate(url, std::move(onOver));
}

HotSeverInfoUpdate::ResultType HotSeverInfoUpdate::ReadPage(const std::string& answer) {
    Settings& settings = Settings::Instance();
    const std::string text = answer.empty() ? settings.GetString(StoredKey::kUpdateInfo) : answer;
    // With neither an answer nor a stored page the update goes on as Ok, and the resource address
    // is left as it was.
    if (text.empty()) return ResultType::Ok;

    std::optional<HotInfo> info = ParsePage(text);
    if (!info) {
        Log::Warning("the update page is not a list of keys and values");
        return ResultType::Ok;
    }
    // Reached only by a page that could be parsed, so a spoiled answer never replaces the stored
    // one. A page that fails the version check below is stored too.
    settings.SetString(StoredKey::kUpdateInfo, text);
    settings.Save();

    const std::string& version = (*info)["appversion"];
    // A page with "-1" suits any app; otherwise the texts must be equal, so "1.2" against "1.3"
    // gives VersionErr and the address is not set.
    if (version != kAnyVersion && version != GameUtils::GetAppVersion()) return ResultType::VersionErr;
    GameUtils::SetHotSeverURL((*info)["respath"]);
    return ResultType::Ok;
}

}  // namespace tidehall
