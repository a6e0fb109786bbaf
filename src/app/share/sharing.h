// What the hall's share window and the card of a boss catch do alike.
#pragma once

#include <functional>
#include <string>

#include "base/callback.h"

namespace tidehall {

class Image;

namespace Sharing {

// Every poster has the same name, and replaces the one before.
std::string PosterPath(const std::string& folder);

// Hides the image while there is no share link.
void ShowQrCode(Image& image);

// Has `compose` write a poster to the path. When there is no share link, or `compose` returns false, the player is
// told and the answer is false.
bool MakePoster(const std::string& path, const std::function<bool(const std::string& path)>& compose);
// MakePoster in the data folder, and then off to WeChat.
bool SharePoster(const std::function<bool(const std::string& path)>& compose);

// For as long as the owner lives: `onShared` runs when the host has shared, and any other result is shown in a box.
void ListenForResult(const Owner* owner, std::function<void()> onShared, std::string boxKey);
// For as long as the owner lives, the hall server's refusals are shown in a box.
void ShowRefusals(const Owner* owner, std::string boxKey);

}  // namespace Sharing
}  // namespace tidehall
