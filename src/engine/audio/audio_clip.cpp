/*
 * Makes clips from MP3 or WAV bytes and works out their length from the headers, without decoding.
 * FromBytes takes a RIFF prefix as WAV and tries the rest as MP3, after stepping over a leading
 * ID3 tag. Header numbers are read through Byte, so a truncated file cannot cause a read past the
 * end.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/log.h"
#include "engine/assets/assets.h"

namespace tidehall {
namespace {

// Bytes beyond the end read as zero.
uint32_t Byte(std::string_view bytes, size_t at) {
    return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

uint32_t BigEndian(std::string_view bytes, size_t at) {
    return Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3);
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    return __builtin_bswap32(BigEndian(bytes, at));
}

std::optional<double> WavLength(std::string_view bytes) {
    constexpr size_t kBytesPerSecondAt = 16, kChunkHead = 8;
    const size_t format = bytes.find("fmt ");
    // A search that starts at npos finds nothing, so the check below also covers a missing "fmt ".
    const size_t data = bytes.find("data", format);
    if (data == std::string_view::npos) return std::nullopt;
    const uint32_t bytesPerSecond = LittleEndian(bytes, format + kBytesPerSecondAt);
    if (bytesPerSecond == 0 || data + kChunkHead > bytes.size()) return std::nullopt;
    // The declared size is capped at the bytes that are there, in case the file is cut short or
    // claims too much. 352800 bytes at 176400 per second last 2 seconds.
    return std::min<double>(LittleEndian(bytes, data + 4), bytes.size() - data - kChunkHead) / bytesPerSecond;
}

std::string_view SkipId3(std::string_view bytes) {
    constexpr size_t kHead = 10;
    if (!bytes.starts_with("ID3")) return bytes;
    // The tag size has seven bits to a byte: 0, 0, 2, 1 make 2 * 128 + 1 = 257, so 267 bytes are
    // skipped with the head.
    const size_t size = Byte(bytes, 6) << 21 | Byte(bytes, 7) << 14 | Byte(bytes, 8) << 7 | Byte(bytes, 9);
    return bytes.substr(std::min(kHead + size, bytes.size()));
}

// Exact when the first frame is an encoder's information frame; otherwise by the first frame's bit rate.
std::optional<double> Mp3Length(std::string_view bytes) {
    constexpr uint32_t kLayer3Mask = 0xFFE60000, kLayer3 = 0xFFE20000;
    constexpr std::array kRates{44100, 48000, 32000, 0};
    constexpr std::array kRateDivisors{4, 0, 2, 1};
    constexpr std::array kKilobits1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kKilobits2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr size_t kTagWithin = 40, kFrameCountAt = 8, kGapsAt = 141;

    // For the header FF FB 90 00 the divisor is 1, the bit rate 128 and the rate 44100. A zero
    // from one of the tables marks a value that gives no length, and the check below then gives
    // up.
    const uint32_t header = BigEndian(bytes, 0);
    const int divisor = kRateDivisors[header >> 19 & 3];
    const int kilobits = (divisor == 1 ? kKilobits1 : kKilobits2)[header >> 12 & 15];
    const int rate = divisor ? kRates[header >> 10 & 3] / divisor : 0;
    if ((header & kLayer3Mask) != kLayer3 || rate == 0 || kilobits == 0) return std::nullopt;

    const std::string_view start = bytes.substr(0, kTagWithin);
    // npos is the largest size_t, so min picks the tag that is present.
    const size_t tag = std::min(start.find("Xing"), start.find("Info"));
    // Assumes that the bit rate stays constant: 160000 bytes at 128 kilobits last 10 seconds.
    if (tag == std::string_view::npos) return bytes.size() * 8.0 / (kilobits * 1000);
    const double samples = BigEndian(bytes, tag + kFrameCountAt) * (divisor == 1 ? 1152.0 : 576.0);
    const uint32_t gaps = BigEndian(bytes, tag + kGapsAt);  // 12 bits of lead-in, 12 of padding
    // The encoder's lead-in and padding are not part of the sound. 1000 frames of 1152 samples,
    // less 576 and 1000, leave 1150424 samples, or about 26.09 seconds at 44100.
    return (samples - (gaps >> 20) - (gaps >> 8 & 0xFFF)) / rate;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto bytes = Assets::Instance().ReadText(path);
    return bytes ? FromBytes(path, std::move(*bytes)) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string path, std::string bytes) {
    const double length = (bytes.starts_with("RIFF") ? WavLength(bytes) : Mp3Length(SkipId3(bytes))).value_or(0);
    if (length <= 0) {
        Log::Error("{}: neither an MP3 nor a WAV clip", path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->m_path = std::move(path);
    clip->m_bytes = std::move(bytes);
    clip->m_length = length;
    return clip;
}

}  // namespace tidehall
