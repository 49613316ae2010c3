/*
 * Sends a line to the first sink that applies: the calling thread's hold, then the active capture,
 * then stderr. A hold ends the routing, and a capture does so unless it echoes.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <set>

namespace rt {
namespace {
LogCapture* s_capture = nullptr;
thread_local std::vector<std::string>* t_held = nullptr;
}

void log(std::string_view line)
{
    if (t_held) {
        t_held->emplace_back(line);
        return;
    }
    if (s_capture) {
        s_capture->m_lines.emplace_back(line);
        if (!s_capture->m_echo)
            return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void logOnce(std::string_view key, std::string_view line)
{
    static std::set<std::string, std::less<>> s_seen;
    if (s_seen.insert(std::string(key)).second)
        log(line);
}

// Holds and captures nest by remembering the one they replace, so they must be destroyed in
// reverse order of creation.
LogHold::LogHold(std::vector<std::string>& lines) : m_previous(t_held) { t_held = &lines; }
LogHold::~LogHold() { t_held = m_previous; }

LogCapture::LogCapture(bool echo) : m_echo(echo), m_previous(s_capture) { s_capture = this; }
LogCapture::~LogCapture() { s_capture = m_previous; }

bool LogCapture::contains(std::string_view needle) const { return count(needle) > 0; }

int LogCapture::count(std::string_view needle) const
{
    int n = 0;
    for (const auto& l : m_lines)
        if (l.find(needle) != std::string::npos)
            ++n;
    return n;
}

} // namespace rt
