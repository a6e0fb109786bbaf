#include "framework/resources/head_tool.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/platform/http.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/core/x_debug.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/utils/device.h"
#include "framework/utils/file_tools.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {

constexpr std::string_view kScheme = "http://";
// The address is another player's choice, so it may not hold a slot for ever or fill the memory.
constexpr double kTimeLimit = 30;
constexpr size_t kSizeLimit = 8 * 1024 * 1024;

std::string CleanUrl(std::string_view url) {
    return std::string(url.substr(0, url.find('\0')));
}

std::optional<std::string> CacheFile(const std::string& url) {
    const std::optional<std::string> name = HeadTool::CacheName(url);
    if (!name || !FileTools::HasFileAccess()) return std::nullopt;
    return "HeadImage/" + *name;
}

std::shared_ptr<Texture> DecodeHead(std::string_view bytes) {
    const std::shared_ptr<Texture> picture = Texture::Decode(bytes);
    if (!picture || picture->Size() == Vec2(HeadTool::kSide)) return picture;
    return picture->Scaled(HeadTool::kSide, HeadTool::kSide);
}

void SaveToDisk(const std::string& url, const Texture& picture) {
    const std::optional<std::string> file = CacheFile(url);
    if (!file) return;
    if (const auto bytes = file->ends_with(".png") ? picture.EncodePng() : picture.EncodeJpeg()) {
        FileTools::Save(*file, *bytes);
    }
}

}  // namespace

Sprite HeadTool::DefaultHead() {
    return SpriteMgr::Get(UIResoucePath::HallUI + "tx");
}

std::optional<std::string> HeadTool::CacheName(std::string_view url) {
    const std::string name = ReplaceAll(ReplaceAll(std::string(Trim(CleanUrl(url))), kScheme, ""), ":", ".");
    if (!StaysInsideFolder(name) || !(name.ends_with(".png") || name.ends_with(".jpg"))) return std::nullopt;
    return name;
}

void HeadTool::Show(const Handle<Image>& image, std::string_view url) {
    image->SetSprite(DefaultHead());
    std::vector<Viewer>& viewers = Instance().m_viewers;
    std::erase_if(viewers, [&](const Viewer& viewer) { return !viewer.image || viewer.image == image; });
    viewers.push_back({image, CleanUrl(url)});
    Load(url);
}

void HeadTool::Init() {
    Scene::Instance().OnFrameBegin.Add(this, &HeadTool::TakeArrivals);
}

void HeadTool::Load(std::string_view address) {
    HeadTool& self = Instance();
    const std::string url = CleanUrl(address);
    if (url.find(kScheme) == std::string::npos) return self.Announce(url, DefaultHead());
    if (const auto known = self.m_heads.find(url); known != self.m_heads.end())
        return self.Announce(url, known->second);
    if (!self.m_loading.insert(url).second) return;

    const std::optional<std::string> file = CacheFile(url);
    if (std::optional<std::string> bytes = file ? FileTools::Load(*file) : std::nullopt) {
        self.m_arrivals.push_back({url, std::move(*bytes), true});
    } else {
        self.Download(url);
    }
}

void HeadTool::Download(const std::string& url) {
    const auto onDone = [this, url](const HttpResponse& response) { OnDownloaded(url, response); };
    Http::Instance().Get(std::string(Trim(url)), {this, onDone}, {.timeLimit = kTimeLimit, .sizeLimit = kSizeLimit});
}

void HeadTool::ClearAll() {
    Instance().m_heads.clear();
}

void HeadTool::OnDownloaded(const std::string& url, const HttpResponse& response) {
    if (!response.Ok()) {
        m_loading.erase(url);
        return XDebug::LogWarning("{} download erro:{}", url, response.error);
    }
    m_arrivals.push_back({url, response.body, false});
}

void HeadTool::TakeArrivals() {
    for (int i = 0; i < kPicturesInFrame && !m_arrivals.empty(); ++i) {
        const Arrival arrival = std::move(m_arrivals.front());
        m_arrivals.pop_front();
        Store(arrival);
    }
}

// A damaged file in the cache is removed, and the avatar downloaded again.
void HeadTool::Store(const Arrival& arrival) {
    const std::string& url = arrival.url;
    const std::shared_ptr<Texture> picture = DecodeHead(arrival.bytes);
    if (!picture && arrival.fromDisk) {
        const std::optional<std::string> file = CacheFile(url);
        XDebug::LogWarning("{} is not texture", file.value_or(url));
        if (file) FileTools::Save(*file, std::nullopt);
        return Download(url);
    }
    m_loading.erase(url);
    if (!picture) return XDebug::LogWarning("{} is not texture", url);
    if (!arrival.fromDisk) SaveToDisk(url, *picture);
    Announce(url, m_heads[url] = Sprite(picture));
}

void HeadTool::Announce(const std::string& url, Sprite head) {
    for (const Viewer& viewer : m_viewers) {
        if (viewer.image && viewer.url == url) viewer.image->SetSprite(head);
    }
    std::erase_if(m_viewers, [&](const Viewer& viewer) { return viewer.url == url; });
    OnFinsh(url, head);
}

}  // namespace tidehall
