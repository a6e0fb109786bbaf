/*
 * Puts a recording sink in place of the current one and restores that one on destruction, so
 * nested captures must end in reverse order.
 */
#include "base/log_capture.h"

#include <algorithm>

namespace tidehall {

// m_previous is the last member, so the mutex and the list exist before another thread can reach
// the new sink.
LogCapture::LogCapture()
    : m_previous(Log::SetSink([this](Log::Level level, std::string_view line) {
          const std::lock_guard lock(m_mutex);
          m_lines.emplace_back(level, line);
      })) {}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_previous));
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> errors;
    for (const auto& [level, line] : m_lines) {
        if (level == Log::Level::Error) errors.push_back(line);
    }
    return errors;
}

bool LogCapture::Contains(std::string_view text) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

}  // namespace tidehall
