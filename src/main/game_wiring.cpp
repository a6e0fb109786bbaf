#include "main/game_wiring.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/boot/game_mgr.h"
#include "app/host/zephra_sdk.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "engine/assets/texture.h"
#include "framework/utils/device.h"
#include "framework/windows/window_mgr.h"
#include "main/features.h"
#include "main/practice_host.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/hall/purchases.h"
#include "practice/room/rooms.h"
#include "practice/web/web_site.h"

namespace tidehall {
namespace {

std::optional<OperatorConfig> ReadConfigFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ReadFile(path);
    std::optional<OperatorConfig> config = text ? OperatorConfig::Parse(*text, error) : std::nullopt;
    if (!config) error = text ? fmt::format("{}: {}", path, error) : "cannot read " + path;
    return config;
}

OperatorConfig PracticeConfig(practice::Server& server, const ClientOptions& options) {
    OperatorConfig config;
    for (const uint16_t port : server.Hall().GatewayPorts())
        config.network.gateways.push_back({practice::kAddress, port});
    config.network.login = {practice::kAddress, server.Hall().DirectPort()};
    config.network.link = {.byteMap = server.GetByteMap(), .receivePauseMs = 0};
    config.updateUrl = server.Web().Url(practice::WebSite::kUpdatePath);
    config.downloadUrl = server.Web().Url(practice::WebSite::kDownloadPath);
    config.shareUrl = server.Web().Url(practice::WebSite::kSharePath);
    config.shareKey = server.Get<practice::WebSite>().ShareKey();
    config.accountLogin = options.accountLogin;
    config.servicePhone = "400-000-0000";
    config.serviceQQ = "00000000";
    return config;
}

std::optional<std::string> AvatarFile(int number) {
    const std::string path = fmt::format("Avatars/head{}", number);
    if (!Assets::Instance().HasSprite(path)) return std::nullopt;
    if (std::optional<std::string> file = Assets::Instance().ReadPictureFile(path)) return file;
    return Assets::Instance().GetSprite(path).GetTexture()->EncodePng();
}

}  // namespace

std::string CheckConfigFile(const std::string& path) {
    std::string error;
    return ReadConfigFile(path, error) ? "" : error;
}

void AddPracticeFeatures(practice::Server& server, const ClientOptions& options) {
    const bool isNew = options.profile == PracticeProfile::New;
    server.Add<practice::Accounts>(isNew ? practice::Profile::New : practice::Profile::Veteran);
    server.Add<practice::WebSite>(practice::WebSite::Content{Assets::Instance().BuiltInArchiveFolder(),
                                                             std::string(Assets::kPlatformName), AvatarFile});
    server.Add<practice::Lobby>();
    server.Add<practice::Purchases>();
    server.Add<practice::Rooms>();
    JoinPracticeFeatures(server);
}

void LoadScene(const ClientOptions& options) {
    Device::Instance().dataFolder = options.dataFolder;
    WindowMgr::LoadScene();
}

void StartGame(const ClientOptions& options, practice::Server* practiceServer) {
    std::string error;
    std::optional<OperatorConfig> config =
        practiceServer ? PracticeConfig(*practiceServer, options) : ReadConfigFile(options.configFile, error);
    if (!config) throw std::runtime_error(error);
    if (practiceServer) ZEPHRASDK::Instance().SetHost(std::make_unique<PracticeHost>());
    JoinClientFeatures();
    GameMgr::Instance().Start(std::move(*config));
}

void StopGame() {
    WindowMgr::CloseAll();
    TCPClientMgr::Instance().OnDestroy();
}

}  // namespace tidehall
