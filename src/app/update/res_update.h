// Keeps one set of archives up to date: compares its version list with the server's and downloads what differs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/assets/version_list.h"

namespace tidehall {

struct HttpResponse;

enum class CheckAnswer { NoUpdate, Update, Failed };

struct UpdateProgress {
    int all = 0;
    int cur = 0;         // the file being fetched, counted from 1
    float fraction = 0;  // of that file

    // From 0 to 1 over the whole run.
    float Overall() const { return all > 0 ? (static_cast<float>(cur - 1) + fraction) / static_cast<float>(all) : 0; }
};

class ResUpdate : public Owner {
public:
    // The folders and the address end with a slash.
    struct Paths {
        std::string versionFile;
        std::string builtInFolder;
        std::string downloadFolder;
        std::string serverUrl;
    };

    explicit ResUpdate(Paths paths) : m_paths(std::move(paths)) {}

    // Only the first check that succeeds asks the server; later ones answer at once.
    void CheckVersion(Callback<CheckAnswer> onAnswer);
    // Downloads what is due, or joins the run that is under way. A run gives one result; what failed stays due.
    void StartUpdate();
    // Ends a run without a result, keeping the files that have arrived.
    void OnClose();

    Callback<const UpdateProgress&> OnResUpdate;
    // An empty text for success, or else the first error.
    Callback<const std::string&> OnUpdateResult;

private:
    CheckAnswer Answer() const;
    void OnServerList(const HttpResponse& response);
    void DownloadNext();
    void OnDownloaded(const HttpResponse& response);
    bool SaveVersions();
    void Finish();

    Paths m_paths;
    VersionList m_local;
    std::optional<VersionList> m_due;  // once checked
    std::vector<Callback<CheckAnswer>> m_waiting;
    VersionList m_run;
    UpdateProgress m_progress;
    std::string m_error;
    bool m_isDownLoad = false;
    bool m_unsaved = false;
};

}  // namespace tidehall
