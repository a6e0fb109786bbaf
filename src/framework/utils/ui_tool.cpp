#include "framework/utils/ui_tool.h"

#include <qrencode.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/texture.h"
#include "engine/platform/screen.h"

namespace tidehall::UITool {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

constexpr int kQrSide = 256;
// In modules: the white border that readers need.
constexpr int kQrMargin = 4;

// `rect` is measured from the bottom left. Null unless it lies inside the picture.
std::shared_ptr<Texture> Crop(const Texture& picture, const Rect& rect) {
    const glm::ivec2 corner(rect.min), size(rect.Size());
    const int top = picture.Height() - corner.y - size.y;
    if (size.x <= 0 || size.y <= 0 || corner.x < 0 || corner.y < 0 || top < 0 || corner.x + size.x > picture.Width()) {
        return nullptr;
    }
    std::vector<uint8_t> pixels;
    for (int y = top; y < top + size.y; ++y) {
        const auto row = picture.Pixels().subspan((y * picture.Width() + corner.x) * Texture::kBytesPerPixel,
                                                  size.x * Texture::kBytesPerPixel);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return Texture::FromPixels(size.x, size.y, std::move(pixels));
}

}  // namespace

DateTime ConvertTimeTick(int64_t ticks) {
    const bool roundsUp = ticks % TimeTool::TicksPerSecond < 0;
    return DateTime::FromSeconds(ticks / TimeTool::TicksPerSecond - roundsUp);
}

std::string GetTimeStr_Sec(int64_t seconds) {
    const int64_t minutes = seconds % kHour / kMinute;
    if (seconds < kMinute) return fmt::format("{}秒", seconds);
    if (seconds < kHour) return fmt::format("{}分{}秒", minutes, seconds % kMinute);
    if (seconds < kDay) return fmt::format("{}时{}分", seconds / kHour, minutes);
    return fmt::format("{}天{}时{}分", seconds / kDay, seconds % kDay / kHour, minutes);
}

std::string ChangeTxtColor(std::string_view content, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, content);
}

std::shared_ptr<Texture> Encode(const std::string& text, int width, int height) {
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L),
                                                          QRcode_free);
    const int module = code ? std::min(width, height) / (code->width + 2 * kQrMargin) : 0;
    if (module < 1) {
        Log::Warning("No QR code of {} x {} pixels holds a text of {} bytes", width, height, text.size());
        return nullptr;
    }
    const int side = code->width * module;
    const int left = (width - side) / 2, top = (height - side) / 2;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * Texture::kBytesPerPixel, 0xFF);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool dark = code->data[y / module * code->width + x / module] & 1;
            if (dark) std::fill_n(&pixels[((top + y) * width + left + x) * Texture::kBytesPerPixel], 3, 0);
        }
    }
    return Texture::FromPixels(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Btn_CreatQr(const std::string& text) {
    return Encode(text, kQrSide, kQrSide);
}

std::shared_ptr<Texture> CaptureCamera(Camera& camera, Camera* camera2, Rect rect, const std::string& savePathAndName) {
    const Screen& screen = Screen::Instance();
    const std::shared_ptr<Texture> whole = camera2 ? screen.Capture({&camera, camera2}) : screen.Capture({&camera});
    const std::shared_ptr<Texture> picture = whole ? Crop(*whole, rect) : nullptr;
    const std::optional<std::string> jpeg = picture ? picture->EncodeJpeg() : std::nullopt;
    if (!jpeg || !ReplaceFile(savePathAndName, *jpeg)) {
        Log::Warning("Cannot save a capture of the screen as {}", savePathAndName);
        return nullptr;
    }
    Log::Info("截屏了一张照片保存到了: {}", savePathAndName);
    return picture;
}

void CopyToClipboard(const std::string& text) {
    Screen::Instance().SetClipboard(text);
}

}  // namespace tidehall::UITool
