// Fetches the operator's update page, which says whether this version may go on and where the archives lie.
// The last good answer is stored, and stands in when the page does not answer.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/singletion.h"

namespace tidehall {

class HotSeverInfoUpdate : public Singletion<HotSeverInfoUpdate> {
public:
    enum class ResultType { VersionErr, Ok };

    // Asks afresh, dropping an open request and whoever waited for it.
    void StartUpdate(const std::string& url, Callback<ResultType> onOver = {});
    // Answers at once when there is a result, and otherwise is StartUpdate.
    void AwaitResult(const std::string& url, Callback<ResultType> onOver);

    // Takes the text of an answer; an empty one means that none came.
    static ResultType ReadPage(const std::string& answer);

private:
    std::optional<ResultType> m_result;
};

}  // namespace tidehall
