// Helpers that windows share: times, coloured text, QR codes and screen captures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "framework/time/date_time.h"
#include "framework/time/time_tool.h"

namespace tidehall {

class Camera;
class Texture;

namespace UITool {

using TimeTool::GetTimeStamp;
using TimeTool::GetTimeStampMS;

// The UTC date and time of a Unix time.
inline DateTime ConvertTimeSecond(int64_t seconds) {
    return DateTime::FromSeconds(seconds);
}
DateTime ConvertTimeTick(int64_t ticks);

// 59秒, 1分0秒, 1时0分, 1天1时1分
std::string GetTimeStr_Sec(int64_t seconds);

// `color` is "#RRGGBB" or "#RRGGBBAA".
std::string ChangeTxtColor(std::string_view content, std::string_view color);

// 0 or 1. The bit counts round 32.
constexpr int GetBitwiseValue(uint32_t value, int bit) {
    return value >> (bit & 31) & 1;
}

// A QR code with its white margin. Null, and logged, for a text that is empty or does not fit.
std::shared_ptr<Texture> Encode(const std::string& text, int width, int height);
// 256 pixels each way.
std::shared_ptr<Texture> Btn_CreatQr(const std::string& text);

// Draws the camera, and `camera2` over it if there is one, and writes `rect` (screen pixels) as a JPEG file.
// Null, and logged, when it could not be drawn or written.
std::shared_ptr<Texture> CaptureCamera(Camera& camera, Camera* camera2, Rect rect, const std::string& savePathAndName);

void CopyToClipboard(const std::string& text);

}  // namespace UITool
}  // namespace tidehall
