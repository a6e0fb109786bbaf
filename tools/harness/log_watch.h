// Takes the log while it lives, and keeps the errors that nobody expected.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tidehall {

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Also prints every line.
    void Echo();
    // Errors that contain the text are no longer unexpected.
    void Allow(std::string text);
    // Those since the last call, one to a line.
    std::string TakeUnexpected();
    bool Contains(std::string_view text) const;
    std::string LastLines(size_t count) const;

private:
    void Record(Log::Level level, std::string_view line);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_allowed;
    std::string m_unexpected;
    Log::Sink m_echo;
    Log::Sink m_previous;
};

}  // namespace tidehall
