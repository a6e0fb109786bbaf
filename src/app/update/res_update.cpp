/*
 * A check fetches the server's list and leaves in m_due what differs from the local one. A run
 * copies m_due to m_run and fetches its files one after another, with DownloadNext and
 * OnDownloaded calling each other in turn until Finish reports. Each stored file moves from m_due
 * to m_local, and m_local is written to disk when the run ends or is closed.
 */
#include "app/update/res_update.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "engine/platform/http.h"

namespace tidehall {
namespace {

constexpr std::string_view kCannotWrite = "无法写入文件";

void LogFailedFetch(const std::string& url, const HttpResponse& response) {
    Log::Warning("{} download erro:{}", url, response.error);
}

VersionList ReadLocalVersions(const ResUpdate::Paths& paths) {
    // A list in the download folder hides the built-in one entirely; the two are not merged.
    std::optional<std::string> text = ReadFile(paths.downloadFolder + paths.versionFile);
    if (!text) text = ReadFile(paths.builtInFolder + paths.versionFile);
    return ParseVersionList(text.value_or(""));
}

}  // namespace

void ResUpdate::CheckVersion(Callback<CheckAnswer> onAnswer) {
    if (m_due) return onAnswer(Answer());
    m_waiting.push_back(std::move(onAnswer));
    // One request serves everyone waiting. A failure leaves m_due unset, so the next check asks
    // again.
    if (m_waiting.size() > 1) return;
    Http::Instance().Get(m_paths.serverUrl + m_paths.versionFile, {this, &ResUpdate::OnServerList});
}

CheckAnswer ResUpdate::Answer() const {
    if (!m_due) return CheckAnswer::Failed;
    return m_due->empty() ? CheckAnswer::NoUpdate : CheckAnswer::Update;
}

void ResUpdate::OnServerList(const HttpResponse& response) {
    m_error = response.error;
    if (response.Ok()) {
        m_local = ReadLocalVersions(m_paths);
        m_due = ParseVersionList(response.body);
        // What remains is new or differs from the local entry. Archives that only the local list
        // names are not looked at.
        std::erase_if(*m_due, [&](const ArchiveVersion& archive) { return std::ranges::count(m_local, archive) > 0; });
    } else {
        LogFailedFetch(m_paths.serverUrl + m_paths.versionFile, response);
    }
    const CheckAnswer answer = Answer();
    // The list is emptied before the calls, so a listener that checks again after a failure starts
    // a new request. The loop uses only locals, as a listener may remove this worker.
    for (const Callback<CheckAnswer>& waiting : std::exchange(m_waiting, {})) waiting(answer);
}

void ResUpdate::StartUpdate() {
    if (std::exchange(m_isDownLoad, true)) return;
    CheckVersion({this, [this](CheckAnswer answer) {
                      if (answer == CheckAnswer::Failed) return Finish();
                      // A check answered from m_due does not pass through OnServerList, so the
                      // error of an earlier run could still be here.
                      m_error.clear();
                      // A copy, because m_due shrinks during the run while cur has to keep
                      // pointing at the right file.
                      m_run = *m_due;
                      m_progress = {.all = static_cast<int>(m_run.size())};
                      DownloadNext();
                  }});
}

void ResUpdate::DownloadNext() {
    if (m_progress.cur == m_progress.all) return Finish();
    // Raising cur first makes it count from 1, and the file in flight is m_run[cur - 1]. With
    // three files, half of the second gives cur 2 and fraction 0.5, so Overall is (1 + 0.5) / 3 =
    // 0.5.
    const std::string& name = m_run[m_progress.cur++].name;
    const auto report = [this](float fraction) {
        m_progress.fraction = fraction;
        OnResUpdate(m_progress);
    };
    Http::Instance().Get(m_paths.serverUrl + name, {this, &ResUpdate::OnDownloaded}, {.onProgress = {this, report}});
}

void ResUpdate::OnDownloaded(const HttpResponse& response) {
    const ArchiveVersion& archive = m_run[m_progress.cur - 1];
    if (response.Ok() && ReplaceFile(m_paths.downloadFolder + archive.name, response.body)) {
        SetVersion(m_local, archive);
        // Only a file that is on disk stops being due.
        std::erase(*m_due, archive);
        m_unsaved = true;
    } else {
        if (response.Ok()) {
            Log::Warning("{}: {}", archive.name, kCannotWrite);
        } else {
            LogFailedFetch(m_paths.serverUrl + archive.name, response);
        }
        Log::Warning("download error:{}", archive.name);
        // The first error is the one reported; the run still goes on to the remaining files.
        if (m_error.empty()) m_error = response.Ok() ? kCannotWrite : response.error;
    }
    DownloadNext();
}

bool ResUpdate::SaveVersions() {
    // Written after the archives, so the stored list does not name a version that has not arrived.
    // If writing fails, m_unsaved stays true and the next call tries again.
    if (m_unsaved) m_unsaved = !ReplaceFile(m_paths.downloadFolder + m_paths.versionFile, FormatVersionList(m_local));
    return !m_unsaved;
}

void ResUpdate::Finish() {
    if (!SaveVersions() && m_error.empty()) m_error = kCannotWrite;
    // Cleared before the result goes out, so that a listener can start the next run from within
    // its callback.
    m_isDownLoad = false;
    // A listener may remove this worker, so it gets a text of its own.
    OnUpdateResult(std::string(m_error));
}

void ResUpdate::OnClose() {
    // No answer may arrive after this. m_due is kept, so a later StartUpdate goes on with what is
    // left.
    Http::Instance().Cancel(this);
    m_waiting.clear();
    m_isDownLoad = false;
    if (!SaveVersions()) Log::Warning("{}: {}", m_paths.versionFile, kCannotWrite);
}

}  // namespace tidehall
