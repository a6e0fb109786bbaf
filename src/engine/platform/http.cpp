/*
 * Runs GET requests on one curl multi handle, which moves on only when Poll is called. Get builds
 * a Request that joins the handle; Poll lets curl work, marks finished and overdue requests,
 * reports progress and calls back. An empty onDone marks a request as answered or cancelled, and
 * Poll then drops it.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"

namespace tidehall {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr const char* kNoAddress = "not a web address";

std::string EscapeUrl(std::string_view url) {
    std::string escaped;
    for (const unsigned char c : url) {
        // A space becomes %20. A percent sign stays as it is, so a URL that is already escaped is
        // not escaped twice.
        escaped += c <= ' ' || c > '~' ? fmt::format("%{:02X}", c) : std::string(1, static_cast<char>(c));
    }
    return escaped;
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = text;
    curl_free(text);
    // The digit check keeps out a host name that merely begins with 127.
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

}  // namespace

struct Http::Request {
    Request(CURLM* multiHandle, const std::string& url, Callback<const HttpResponse&> done, HttpOptions settings)
        : multi(multiHandle), onDone(std::move(done)), options(std::move(settings)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Dropping a request must not wait for a slow name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Requests are rare, and an idle connection would only hold a server's worker.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Receive);
        // curl keeps this address, so a Request must not move. Http holds each by pointer, and
        // growing the vector leaves it in place.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // An empty proxy also overrules one from the environment, so a server on this machine is
        // reached directly.
        if (IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // A path with no address in front, as when no download folder is set, would be looked up as a host name.
        if (!IsWebAddress(url)) {
            // The request never joins the handle but is already finished, so the next Poll reports
            // the error. Finish sets a general text, which the next line replaces.
            Finish(CURLE_URL_MALFORMAT);
            response.error = kNoAddress;
        } else if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
        }
    }

    ~Request() {
        // A handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static size_t Receive(char* data, size_t, size_t size, void* self) {
        Request& request = *static_cast<Request*>(self);
        // With a limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer. curl then
        // reports a write error, which Finish words as a file that is too large.
        if (request.response.body.size() + size > request.options.sizeLimit) return CURL_WRITEFUNC_ERROR;
        request.response.body.append(data, size);
        return size;
    }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            response.error = curl_easy_strerror(code == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : code);
        } else if (status / 100 != 2) {
            // Whole-number division: 204 gives 2 and passes, 404 gives 4 and fails.
            response.error = fmt::format("HTTP status {}", status);
        }
        // Drops a partial body or the text of an error page.
        if (!response.Ok()) response.body.clear();
        finished = true;
    }

    bool IsOverdue() const {
        return options.timeLimit > 0 && Clock::Current().Monotonic() - startTime >= options.timeLimit;
    }

    float Progress() const {
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 while the length is unknown, which counts as 0.
        return total > 0 ? std::min(static_cast<float>(response.body.size()) / total, 1.0f) : 0;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    Callback<const HttpResponse&> onDone;  // empty once answered or cancelled
    HttpOptions options;
    double startTime = Clock::Current().Monotonic();
    HttpResponse response;
    bool finished = false;
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

Http::~Http() {
    // Each request takes itself off the multi handle, so they must go before it does.
    m_requests.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void Http::Get(const std::string& url, Callback<const HttpResponse&> onDone, HttpOptions options) {
    m_requests.push_back(std::make_shared<Request>(m_multi, EscapeUrl(url), std::move(onDone), std::move(options)));
}

void Http::Cancel(const Owner* owner) {
    for (const auto& request : m_requests) {
        // Emptied but not erased, so a callback may cancel requests while Poll is working; a later
        // sweep removes them.
        if (request->onDone.IsOwnedBy(owner)) request->onDone = nullptr;
    }
}

size_t Http::Pending() const {
    return std::ranges::count_if(m_requests, [](const auto& request) { return static_cast<bool>(request->onDone); });
}

void Http::CollectFinished() {
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        Request* request = nullptr;
        // Gets back the Request that its constructor stored as CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (message->msg == CURLMSG_DONE) request->Finish(message->data.result);
    }
}

void Http::Poll() {
    const auto dropEnded = [this] { std::erase_if(m_requests, [](const auto& request) { return !request->onDone; }); };
    // Requests cancelled since the last Poll leave before curl does more work for them.
    dropEnded();
    if (m_requests.empty()) return;
    CollectFinished();

    // A copy, since callbacks may start and cancel requests.
    for (const auto& request : std::vector(m_requests)) {
        // CollectFinished ran first, so a transfer that completes just at its time limit still
        // counts as done.
        if (!request->finished && request->IsOverdue()) request->Finish(CURLE_OPERATION_TIMEDOUT);
        // Checked here because an earlier callback in this loop may have cancelled this request.
        if (request->onDone && request->response.Ok()) {
            request->options.onProgress(request->finished ? 1 : request->Progress());
        }
        // Emptied before the call, so Pending no longer counts this request during its own
        // callback.
        if (request->finished) std::exchange(request->onDone, nullptr)(request->response);
    }
    dropEnded();
}

}  // namespace tidehall
