// Players' avatars by URL: from memory, else from the disk cache, else downloaded.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/handle.h"
#include "base/singletion.h"
#include "engine/assets/sprite.h"

namespace tidehall {

class Image;
struct HttpResponse;

// A URL ends at its first zero. One that does not contain "http://" gets the default head; the others are fetched
// without the white space around them.
// Pictures that have been read or downloaded are decoded a few in each frame, from the next frame's start on, so that
// a window full of heads neither waits for them nor holds up a frame.
class HeadTool : public Singletion<HeadTool> {
public:
    static constexpr int kSide = 64;
    static constexpr int kPicturesInFrame = 2;

    // The image shows the default head until the avatar is there. A later request for the same image wins.
    static void Show(const Handle<Image>& image, std::string_view url);
    // Answers through OnFinsh, at once or later; a failed download never answers.
    static void Load(std::string_view url);
    // Forgets the avatars in memory.
    static void ClearAll();

    static Sprite DefaultHead();
    // Where an avatar lies below the cache folder; nothing for one that is not kept on disk.
    static std::optional<std::string> CacheName(std::string_view url);

    CallbackList<const std::string&, const Sprite&> OnFinsh;

private:
    struct Viewer {
        Handle<Image> image;
        std::string url;
    };

    // A picture file waiting to be decoded.
    struct Arrival {
        std::string url;
        std::string bytes;
        bool fromDisk;
    };

    void Init() override;
    void Download(const std::string& url);
    void OnDownloaded(const std::string& url, const HttpResponse& response);
    void TakeArrivals();
    void Store(const Arrival& arrival);
    void Announce(const std::string& url, Sprite head);

    std::map<std::string, Sprite> m_heads;
    // Read or downloading, and not yet decoded.
    std::set<std::string> m_loading;
    std::deque<Arrival> m_arrivals;
    std::vector<Viewer> m_viewers;
};

}  // namespace tidehall
