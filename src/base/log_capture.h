// Collects the log while it lives, for code that must know what was reported.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tidehall {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Errors() const;
    // Whether a line of any level holds the text.
    bool Contains(std::string_view text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<Log::Level, std::string>> m_lines;
    Log::Sink m_previous;
};

}  // namespace tidehall
