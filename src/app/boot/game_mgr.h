// The root of the game: it wires up the managers, opens the splash, steps the network and the timers in every frame,
// and logs the player out.
#pragma once

#include <string>

#include "app/boot/operator_config.h"
#include "base/handle.h"
#include "base/singletion.h"
#include "engine/scene/routine.h"

namespace tidehall {

class Image;

class GameMgr : public Singletion<GameMgr> {
public:
    // Once, when the scene and the stored settings are there.
    void Start(OperatorConfig config);
    const OperatorConfig& Config() const { return m_config; }

    // Back to the splash, with the hall's music stopped. The login window that follows waits for the player.
    void LoginOut();

    // Asks for the player's share link.
    void RepueseGetHttp();
    // Empty until the answer has come, when it held no link, and after a logout.
    const std::string& ShareLink() const { return m_shareLink; }
    // Saves the interface as a JPEG with the card stretched over its parent, and puts the card back 0.3 s later.
    // False when the file could not be written.
    bool SharePic(Image& card, const std::string& path);

    // Vibration is switched on.
    bool ZhenDong = true;
    // The activity window is open, or has sent the player to a window that reopens it.
    bool UIQrnActivityIsBeClick = false;

private:
    void ApplyStoredSettings();
    void Update();
    Routine RefreshAfterPurchase();

    OperatorConfig m_config;
    std::string m_shareLink;
    Owner m_shareRequest;
};

}  // namespace tidehall
