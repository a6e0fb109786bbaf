// HTTP GET requests that run beside the frame loop. Only http and https; certificates are verified.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/singletion.h"

namespace tidehall {

struct HttpResponse {
    int status = 0;     // 0 when no answer came
    std::string body;   // empty on failure
    std::string error;  // empty on success; a status outside 200 to 299 is a failure

    bool Ok() const { return error.empty(); }
};

struct HttpOptions {
    double timeLimit = 0;                  // seconds by Clock; 0 for none
    size_t sizeLimit = 256 * 1024 * 1024;  // bytes of body
    Callback<float> onProgress;            // each frame while it runs: 0 to 1
};

class Http : public Singletion<Http> {
public:
    Http();
    ~Http() override;

    // `onDone` is called once, from a later Poll. The request is dropped when the callback's owner ends.
    // Spaces and non-ASCII characters in the URL are escaped.
    void Get(const std::string& url, Callback<const HttpResponse&> onDone, HttpOptions options = {});
    // Drops the owner's requests without calling back.
    void Cancel(const Owner* owner);

    // Once a frame. Never blocks.
    void Poll();
    // The requests that have not been answered yet.
    size_t Pending() const;

private:
    struct Request;

    void CollectFinished();

    void* m_multi;
    std::vector<std::shared_ptr<Request>> m_requests;
};

}  // namespace tidehall
