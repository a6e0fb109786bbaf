// A sound as it is stored. Its length is known without decoding it.
#pragma once

#include <memory>
#include <string>

namespace tidehall {

class AudioClip {
public:
    // By logical path: "Assets/HotRes/Music/Common/Gold.mp3". Null when missing (silently) or broken (logged).
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Null, and logged, unless the bytes are an MP3 or WAV file.
    static std::shared_ptr<AudioClip> FromBytes(std::string path, std::string bytes);

    const std::string& Path() const { return m_path; }
    const std::string& Bytes() const { return m_bytes; }
    // In seconds.
    double Length() const { return m_length; }

private:
    AudioClip() = default;

    std::string m_path;
    std::string m_bytes;
    double m_length = 0;
};

}  // namespace tidehall
