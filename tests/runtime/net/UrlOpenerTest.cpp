/*
 * Checks which URLs an opener accepts and how the desktop opener starts its program. The scheme
 * rules are tested with a recording opener that keeps accepted and refused URLs in lists. The
 * program start is tested with a small shell script that writes its arguments to a file, which the
 * test then waits for and reads. Where the log is captured, its lines may name the scheme but not
 * the rest of the URL.
 */
#include "runtime/core/Log.h"
#include "runtime/net/DesktopUrlOpener.h"
#include "runtime/net/Url.h"
#include "runtime/testing/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(UrlOpener, AcceptsWebAndStoreSchemesOnly)
{
    // A null refusedLine marks a URL that must be accepted. The upper-case row shows that case
    // does not matter, and itms-appsx that a scheme has to match as a whole: beginning with
    // itms-apps is not enough.
    const struct { std::string_view url; const char* refusedLine; } rows[] = {
        {"https://example.com/page?id=secret", nullptr},
        {"http://example.com/", nullptr},
        {"HTTPS://EXAMPLE.COM/", nullptr},
        {"market://details?id=secret", nullptr},
        {"itms-apps://itunes.example/app/id1", nullptr},
        {"itms://itunes.example/app/id1", nullptr},
        {"amzn://apps/android?p=secret", nullptr},
        {"file:///etc/passwd?secret", "[rt.url] refused to open file: URL"},
        {"javascript:alert('secret')", "[rt.url] refused to open javascript: URL"},
        {"ftp://example.com/secret", "[rt.url] refused to open ftp: URL"},
        {"mailto:secret@example.com", "[rt.url] refused to open mailto: URL"},
        {"intent://secret#Intent;end", "[rt.url] refused to open intent: URL"},
        {"itms-appsx://x/secret", "[rt.url] refused to open itms-appsx: URL"},
        {"www.example.com/secret", "[rt.url] refused to open a URL without a scheme"},
        {"", "[rt.url] refused to open a URL without a scheme"},
    };
    for (const auto& row : rows) {
        // Log and opener are new for each row, so the exact comparisons below see only this row's
        // entries.
        rt::LogCapture log;
        rt::testing::RecordingUrlOpener opener;
        const bool accepted = row.refusedLine == nullptr;
        EXPECT_EQ(opener.open(row.url), accepted) << row.url;
        // An accepted URL is recorded just as it was passed in; the upper-case one stays
        // upper-case.
        EXPECT_EQ(opener.opened, accepted ? std::vector<std::string>{std::string(row.url)} : std::vector<std::string>{})
            << row.url;
        EXPECT_EQ(opener.refused.size(), accepted ? 0u : 1u) << row.url;
        if (accepted) {
            EXPECT_TRUE(log.lines().empty()) << row.url;
        } else {
            EXPECT_EQ(log.lines(), std::vector<std::string>{row.refusedLine}) << row.url;
        }
        EXPECT_FALSE(log.contains("secret")) << row.url;
    }
}

class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("rt-opener-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        output = dir / "argv.txt";
        program = dir / "fake-opener";
        // The script prints its argument count, then each argument on a line of its own. It writes
        // to a .tmp file and renames it, so once the output exists it is complete and
        // waitForArgv() cannot read half of it.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << output.string() << ".tmp' && mv '"
                               << output.string() << ".tmp' '" << output.string() << "'\n";
        // Includes the execute permission, without which the script could not be started.
        fs::permissions(program, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The lines the fake opener wrote; it runs detached, so wait a bounded while.
    std::vector<std::string> waitForArgv()
    {
        // Waits about 2 s at the least before giving up. If the file never appears, the stream
        // does not open and the result is empty, so the caller's comparison fails instead of
        // hanging.
        for (int i = 0; i < 1000 && !fs::exists(output); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::vector<std::string> lines;
        std::ifstream in(output);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path dir, output, program;
};

TEST_F(DesktopUrlOpenerTest, PassesTheEncodedUrlAsOneArgumentWithoutAShell)
{
    // A shell would split this at ";", "&" and "|" and run the touch command, leaving a file named
    // pwned behind.
    const std::string url = "https://example.com/x?q=1;$(touch pwned)&s=a b|c";
    rt::DesktopUrlOpener opener(program.string());
    ASSERT_TRUE(opener.open(url));
    const auto argv = waitForArgv();
    // The leading "1" is the script's argument count: the whole URL, space included, came as a
    // single argument in encoded form.
    EXPECT_EQ(argv, (std::vector<std::string>{"1", rt::encodeUrl(url)}));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(DesktopUrlOpenerTest, RefusedSchemeNeverStartsTheProgram)
{
    rt::LogCapture log;
    rt::DesktopUrlOpener opener(program.string());
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("[rt.url] refused to open file: URL"));
    EXPECT_FALSE(fs::exists(output));
}

TEST(DesktopUrlOpener, MissingProgramLogsALine)
{
    rt::LogCapture log;
    // A bare name without a slash, so it is looked up on PATH.
    rt::DesktopUrlOpener opener("qb-no-such-opener");
    EXPECT_FALSE(opener.open("https://example.com/?id=secret"));
    // Comparing the full list also proves that "id=secret" is not logged.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[rt.url] qb-no-such-opener not found on PATH; cannot open https: URL"});
}

} // namespace
