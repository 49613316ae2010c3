#include "runtime/net/DesktopUrlOpener.h"

#include "runtime/core/Log.h"
#include "runtime/net/Url.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace rt {
namespace {

bool isExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The full path of program, looked up on PATH unless it holds a '/'; empty when missing.
std::string findProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return isExecutable(program) ? program : std::string();
    const char* pathEnv = std::getenv("PATH");
    std::string_view path = pathEnv ? pathEnv : "";
    while (true) {
        const auto colon = path.find(':');
        std::string dir(path.substr(0, colon));
        if (dir.empty())
            dir = ".";
        const std::string candidate = dir + "/" + program;
        if (isExecutable(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return {};
        path.remove_prefix(colon + 1);
    }
}

} // namespace

bool DesktopUrlOpener::open(std::string_view url)
{
    if (!admit(url))
        return false;
    const std::string scheme = urlScheme(url);
    const std::string program = findProgram(m_program);
    if (program.empty()) {
        logf("[rt.url] {} not found on PATH; cannot open {}: URL", m_program, scheme);
        return false;
    }
    const std::string encoded = encodeUrl(url);

    // 1. The child forks the opener and exits at once, so it is reaped here without waiting
    //    for the browser, and the opener is adopted by init (no zombie is left behind).
    // 2. Between fork and exec only async-signal-safe calls are made.
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(encoded.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        logf("[rt.url] could not start {} for {}: URL", m_program, scheme);
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        logf("[rt.url] could not start {} for {}: URL", m_program, scheme);
        return false;
    }
    return true;
}

} // namespace rt
