#pragma once
// Plain log lines to stderr. Tests capture them with rt::LogCapture.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Writes one line as given (the game's own lines are exact texts).
void log(std::string_view line);

template <typename... Args>
void logf(fmt::format_string<Args...> format, Args&&... args)
{
    log(fmt::format(format, std::forward<Args>(args)...));
}

// Writes the line only the first time this key is seen in the process.
void logOnce(std::string_view key, std::string_view line);

// While alive, log lines are recorded here instead of (and, if echo is set, besides) stderr.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(std::string_view needle) const;   // Some line contains the text.
    int count(std::string_view needle) const;       // Lines containing the text.
    void clear() { m_lines.clear(); }

private:
    friend void log(std::string_view);
    std::vector<std::string> m_lines;
    bool m_echo;
    LogCapture* m_previous;
};

// While alive, lines logged on the thread that made it are appended to lines instead: work
// off the frame loop keeps its lines for the frame loop to write.
class LogHold {
public:
    explicit LogHold(std::vector<std::string>& lines);
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

private:
    std::vector<std::string>* m_previous;
};

} // namespace rt
