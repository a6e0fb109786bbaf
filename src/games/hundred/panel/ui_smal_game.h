// The hall's panel of the five betting games. It fetches a game's package when one is due, and else enters the game.
#pragma once

#include <string>
#include <vector>

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class Image;
class Text;
struct UpdateProgress;

// One game's card, with the state of its download.
class SmallGameIcon : public Component {
    COMPONENT(SmallGameIcon)

public:
    uint16_t Kind() const { return m_kind; }
    // True when a click must go no further: the download is running, or has just been started.
    bool IsDownGame();

private:
    void OnCreate() override;

    void UpdatePr(std::string_view key, const UpdateProgress& progress);
    void UpdateResult(std::string_view key, const std::string& error);
    void ShowProgress(float fraction);
    void ShowState();

    uint16_t m_kind = 0;
    // The key of its archive set.
    std::string m_package;
    Handle<Image> m_downloadMask;
    Handle<Text> m_downloadText;
    Handle<Node> m_tick, m_ready;

    bool m_isDownIng = false;
};

class UISmalGame : public UIHallFeature {
    COMPONENT(UISmalGame)

private:
    void OnCreate() override;

    void SetMiniGameIconPos();
    void SmaleGame(uint16_t kind);
    void OnBack();

    std::vector<Handle<SmallGameIcon>> m_icons;
};

}  // namespace tidehall
