/*
 * Feeds argument lists to parseCommandLine and checks what comes back. A good list gives a result
 * that tests true, with the settings of the headless run grouped under run and the rest directly
 * on it. A bad list gives a result that tests false and a reason in the error string. The refusals
 * are matched by fragment, so the rest of a message can change freely.
 */
#include "runtime/headless/CommandLine.h"

#include <gtest/gtest.h>

namespace rt::headless {
namespace {

TEST(CommandLine, ReadsEveryOption)
{
    std::string error;
    const auto line = parseCommandLine({"--headless", "--frames", "30", "--input=steps.json", "--dump-tree", "tree.txt",
                                        "--screenshot", "a@b.png@5", "--screenshot=c.png@0", "--data-dir", "/tmp/d",
                                        "--settings", "s.json", "--assets", "/a", "--root=AidsWorkbench"},
                                       &error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->run.frames, 30);
    EXPECT_EQ(line->run.input, "steps.json");
    EXPECT_EQ(line->run.dumpTree, "tree.txt");
    ASSERT_EQ(line->run.screenshots.size(), 2u);
    EXPECT_EQ(line->run.screenshots[0].file, "a@b.png");
    EXPECT_EQ(line->run.screenshots[0].frame, 5);
    EXPECT_EQ(line->run.screenshots[1].frame, 0);
    EXPECT_EQ(line->dataDir, "/tmp/d");
    EXPECT_EQ(line->settingsFile, "s.json");
    EXPECT_EQ(line->assetsDir, "/a");
    EXPECT_EQ(line->rootClass, "AidsWorkbench");
    // The window takes it too.
    const auto windowed = parseCommandLine({"--root", "Main"}, &error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_EQ(windowed->rootClass, "Main");
}

TEST(CommandLine, DumpTreeAloneGoesToStandardOutput)
{
    // A bare --dump-tree is stored as "-", the same as giving "-" outright. In the second list the
    // next argument is "--frames", which must be read as an option and not as the dump's file
    // name.
    for (const auto& args : {std::vector<std::string>{"--headless", "--dump-tree"},
                             std::vector<std::string>{"--headless", "--dump-tree", "--frames", "2"},
                             std::vector<std::string>{"--headless", "--dump-tree", "-"}}) {
        const auto line = parseCommandLine(args, nullptr);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->run.dumpTree, "-");
    }
}

TEST(CommandLine, BadArguments)
{
    // "-3" is taken as the value of --frames and refused as a number, not as an unknown option.
    // "shots/@3" and ".png@3" show that a bare folder or a bare extension is no file name. The
    // last two rows lack --headless, which --frames and --screenshot need, while --root works
    // without it.
    const struct { std::vector<std::string> args; std::string_view says; } rows[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"--headless", "--frames"}, "--frames needs"},
        {{"--headless", "--frames", "-3"}, "not a whole number"},
        {{"--headless", "--frames", "10x"}, "not a whole number"},
        {{"--headless", "--input"}, "--input needs a file"},
        {{"--headless", "--screenshot", "out.png"}, "FILE.png@FRAME"},
        {{"--headless", "--screenshot", "@5"}, "FILE.png@FRAME"},
        {{"--headless", "--screenshot", "out.png@x"}, "\"x\" is not a frame number"},
        {{"--headless", "--screenshot", "out.jpg@3"}, "\"out.jpg\" does not end in .png"},
        {{"--headless", "--screenshot", "shots/@3"}, "\"shots/\" does not end in .png"},
        {{"--headless", "--screenshot", ".png@3"}, "\".png\" does not end in .png"},
        {{"--data-dir"}, "--data-dir needs a path"},
        {{"--root"}, "--root needs a class name"},
        {{"--root="}, "--root needs a class name"},
        {{"--headless=1"}, "takes no value"},
        {{"--frames", "3"}, "--frames needs --headless"},
        {{"--screenshot", "a.png@1"}, "--screenshot needs --headless"},
    };
    for (const auto& row : rows) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(row.args, &error)) << row.says;
        EXPECT_NE(error.find(row.says), std::string::npos) << row.says << "\n  said: " << error;
    }
}

} // namespace
} // namespace rt::headless
