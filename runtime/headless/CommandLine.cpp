/*
 * Reads the program's arguments in one pass from left to right and fills a CommandLine, stopping
 * at the first argument it can't accept. An option's value comes either from its own text after
 * '=' or from the argument that follows, through one shared helper. Options that only matter to a
 * headless run are noted by name as they are met, and the check that --headless was given waits
 * until the loop has ended, so the order of the options is free. A failure returns no value and
 * puts its reason in the caller's error string.
 */
#include "runtime/headless/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

namespace rt::headless {
namespace {

// Accepts the text only if the whole of it is one number that fits Int and is not negative. "12x"
// stops before the end, "-3" parses but is below zero, and a number too large for Int comes back
// with an error code, so each gives nullopt.
template <typename Int>
std::optional<Int> wholeNumber(std::string_view text)
{
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::string usage()
{
    return "usage: qelto-buns [--headless] [--frames N] [--input FILE] [--dump-tree FILE|-]\n"
           "                  [--screenshot FILE.png@FRAME]... [--data-dir DIR] [--settings FILE]\n"
           "                  [--assets DIR] [--root CLASS]\n"
           "  --headless          run without a window, as fast as possible\n"
           "  --frames N          frames to run (default 1); with --input, the run goes on\n"
           "                      after the last step until frame N\n"
           "  --input FILE        a JSON list of input steps; the run ends after the last\n"
           "                      (or at frame N of --frames, whichever is later)\n"
           "  --dump-tree FILE|-  write the display list at the end (\"-\": standard output)\n"
           "  --screenshot F@N    write the stage to F (PNG) after frame N; repeatable\n"
           "  --data-dir DIR      where stores and files are kept\n"
           "  --settings FILE     a JSON file over the built-in settings\n"
           "  --assets DIR        the assets folder\n"
           "  --root CLASS        start on this library class instead of Main\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error)
{
    // The error pointer may be null; the caller then learns of the failure from the empty result
    // alone.
    auto failed = [&](std::string message) -> std::optional<CommandLine> {
        if (error)
            *error = std::move(message);
        return std::nullopt;
    };

    CommandLine line;
    std::vector<std::string> headlessOnly;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Split at the first '=' only, so "--input=a=b" gives the name "--input" and the value
        // "a=b". "--input=" gives a value that is present but empty, which is why the options
        // below test for both cases.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        // Moves i past the argument it takes, so the loop doesn't read a value as an option. It
        // must be called once per option at most.
        auto takeValue = [&]() -> std::optional<std::string> {
            if (value)
                return value;
            if (i + 1 < args.size())
                return args[++i];
            return std::nullopt;
        };

        if (name == "--help" || name == "-h") {
            // Parsing goes on after help, so a bad argument later in the line still fails.
            line.help = true;
        } else if (name == "--headless") {
            if (value)
                return failed("--headless takes no value");
            line.headless = true;
        } else if (name == "--frames") {
            auto text = takeValue();
            if (!text)
                return failed("--frames needs a number of frames");
            auto frames = wholeNumber<int>(*text);
            if (!frames)
                return failed(fmt::format("--frames: \"{}\" is not a whole number of frames", *text));
            line.run.frames = *frames;
            headlessOnly.push_back(name);
        } else if (name == "--input") {
            auto text = takeValue();
            if (!text || text->empty())
                return failed("--input needs a file");
            line.run.input = *text;
            headlessOnly.push_back(name);
        } else if (name == "--dump-tree") {
            // The file is optional: alone, the tree goes to standard output.
            if (!value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                value = args[++i];
            line.run.dumpTree = value && !value->empty() ? *value : "-";
            headlessOnly.push_back(name);
        } else if (name == "--screenshot") {
            auto text = takeValue();
            const auto at = text ? text->rfind('@') : std::string::npos;
            if (!text || at == std::string::npos || at == 0)
                return failed("--screenshot needs FILE.png@FRAME");
            auto frame = wholeNumber<std::int64_t>(std::string_view(*text).substr(at + 1));
            if (!frame)
                return failed(fmt::format("--screenshot: \"{}\" is not a frame number", text->substr(at + 1)));
            // Screenshots are PNG files; any other name is a mistake (a path with '@' cut wrong).
            const std::string file = text->substr(0, at);
            // The shortest name accepted has one character before ".png". The comparison is
            // case-sensitive, so ".PNG" is refused.
            if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0)
                return failed(fmt::format("--screenshot: \"{}\" does not end in .png", file));
            // Screenshots add up, while the other options that take a value keep the last one
            // given.
            line.run.screenshots.push_back({text->substr(0, at), *frame});
            headlessOnly.push_back(name);
        } else if (name == "--root") {
            auto text = takeValue();
            if (!text || text->empty())
                return failed("--root needs a class name");
            line.rootClass = *text;
        } else if (name == "--data-dir" || name == "--settings" || name == "--assets") {
            // An empty path is refused because an empty member of CommandLine stands for an option
            // that was not given.
            auto text = takeValue();
            if (!text || text->empty())
                return failed(fmt::format("{} needs a path", name));
            (name == "--data-dir" ? line.dataDir : name == "--settings" ? line.settingsFile : line.assetsDir) = *text;
        } else {
            return failed(fmt::format("unknown argument \"{}\"", args[i]));
        }
    }
    // Names the first such option in the order given: "--frames 5 --input a.json" alone reports
    // "--frames needs --headless". Asking for help lifts the requirement.
    if (!line.headless && !line.help && !headlessOnly.empty())
        return failed(fmt::format("{} needs --headless", headlessOnly.front()));
    return line;
}

} // namespace rt::headless
