/*
 * Replaces the log's sink while the watch lives, stores each line it is given, and sets apart the
 * errors that match no allowed text. One mutex guards that state, so lines may arrive while
 * another thread asks about them.
 */
#include "harness/log_watch.h"

#include <algorithm>
#include <utility>

namespace tidehall {

// m_previous is declared last, so every member that Record uses already exists when the new sink
// can first be called.
LogWatch::LogWatch()
    : m_previous(Log::SetSink([this](Log::Level level, std::string_view line) { Record(level, line); })) {}

LogWatch::~LogWatch() {
    Log::SetSink(std::move(m_previous));
}

void LogWatch::Echo() {
    const std::lock_guard lock(m_mutex);
    m_echo = Log::StandardErrorSink(Log::Level::Info);
}

void LogWatch::Allow(std::string text) {
    const std::lock_guard lock(m_mutex);
    m_allowed.push_back(std::move(text));
}

std::string LogWatch::TakeUnexpected() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_unexpected, {});
}

bool LogWatch::Contains(std::string_view text) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::string LogWatch::LastLines(size_t count) const {
    const std::lock_guard lock(m_mutex);
    std::string lines;
    for (size_t i = m_lines.size() - std::min(count, m_lines.size()); i < m_lines.size(); ++i)
        lines += m_lines[i] + '\n';
    return lines;
}

void LogWatch::Record(Log::Level level, std::string_view line) {
    const std::lock_guard lock(m_mutex);
    if (m_echo) m_echo(level, line);
    m_lines.emplace_back(line);
    const auto allows = [&](const std::string& text) { return line.find(text) != line.npos; };
    // Judged as the line arrives, so a later Allow does not take back an error already kept.
    if (level == Log::Level::Error && std::ranges::none_of(m_allowed, allows)) m_unexpected.append("\n  ").append(line);
}

}  // namespace tidehall
