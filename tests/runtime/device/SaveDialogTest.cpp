/*
 * Checks where an offered picture ends up on disk, under what name, and when the caller hears of
 * it. An offer returns at once, and its answer arrives through the scheduler when nextFrame()
 * moves the fake clock, so results are read after that call. Files go into a TempDir that is
 * removed with the test. The pure parts, file name cleaning and the choice of folder, are tested
 * directly, and the last test covers the fake dialog that stands in for the desktop one elsewhere.
 */
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/plugins/DesktopSaveDialog.h"
#include "runtime/testing/FakeSaveDialog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Owns a new, empty folder for the life of the object. It has to outlive the dialog that writes
// into it, so the tests declare it first.
class TempDir {
public:
    TempDir()
    {
        static int s_counter = 0;
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for folders within one process.
        m_path = fs::temp_directory_path() / ("qb-save-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        // Process ids come round again, so a folder left by an earlier run that was cut short may
        // have this very name.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempDir()
    {
        // With an error code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::string readText(const fs::path& file)
{
    // Binary mode, so that the bytes are compared exactly as they were written.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// A scheduler on a fake clock in services(), so that answers can come "on the next frame".
class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = rt::services();
        rt::services().clock = &clock;
        rt::services().scheduler = &scheduler;
    }
    void TearDown() override { rt::services() = m_saved; }
    void nextFrame()
    {
        // The clock goes first, so that what was put off to the next frame is due when the
        // scheduler looks.
        clock.advance(33);
        scheduler.fireDue();
    }
    rt::Settings settingsFor(const fs::path& dir, std::string answer = "")
    {
        rt::Settings s;
        s.merge({{"saveDialog", {{"dir", dir.string()}, {"answer", answer}}}});
        return s;
    }

    rt::FakeClock clock;
    rt::Scheduler scheduler{clock};

private:
    rt::Services m_saved;
};

TEST(SaveDialogNames, SanitisedToAPlainFileName)
{
    // Only what follows the last slash or backslash is kept, so "a/b\c.jpg" gives "c.jpg" and
    // "dir/" leaves nothing. Control characters are dropped, then spaces and dots at both ends,
    // while dots inside the name stay. A name with nothing left becomes "picture".
    const struct { const char* proposed; const char* name; } rows[] = {
        {"traceImg.jpg", "traceImg.jpg"},
        {"../../etc/passwd", "passwd"},
        {"a/b\\c.jpg", "c.jpg"},
        {"dir/", "picture"},
        {"..", "picture"},
        {"", "picture"},
        {"   ", "picture"},
        {" .hidden.jpg. ", "hidden.jpg"},
        {"bad\x01na\x7fme.jpg", "badname.jpg"},
        {"two..dots.png", "two..dots.png"},
        {"汉堡.jpg", "汉堡.jpg"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rt::DesktopSaveDialog::sanitiseFileName(row.proposed), row.name) << "proposed: " << row.proposed;

    // The limit is 200 bytes, not characters. The extension takes 4, which leaves 196 for the
    // stem: 191 letters and one three-byte character make 194, and a second would make 197. The
    // result is 198 bytes, where a plain cut at 196 would have split a character.
    const std::string longName = std::string(151, 'a') + std::string(40, 'x') + "汉汉汉汉汉.jpg";   // 210 bytes.
    const std::string cut = rt::DesktopSaveDialog::sanitiseFileName(longName);
    EXPECT_LE(cut.size(), 200u);
    EXPECT_TRUE(cut.ends_with("汉.jpg")) << cut;   // Whole characters only, the extension kept.
}

TEST_F(SaveDialogTest, NeverOverwritesAndAnswersOnTheFrameLoop)
{
    TempDir dir;
    const auto folder = dir.path() / "Pictures";   // Made when missing.
    rt::DesktopSaveDialog dialog(settingsFor(folder));
    std::vector<rt::SaveResult> results;
    rt::LogCapture log;
    // All three share one name and are offered within one frame, so the numbering must hold before
    // any answer has come back.
    for (const char* content : {"one", "two", "three"})
        dialog.offer(bytesOf(content), "traceImg.jpg", [&](rt::SaveResult r) { results.push_back(r); });
    // Without an extension the number goes at the end of the name: "notes (2)".
    dialog.offer(bytesOf("n1"), "notes", [&](rt::SaveResult r) { results.push_back(r); });
    dialog.offer(bytesOf("n2"), "notes", [&](rt::SaveResult r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());   // Not from inside the call.
    nextFrame();
    // One frame answers all five offers, one result each.
    EXPECT_EQ(results, std::vector<rt::SaveResult>(5, rt::SaveResult::Saved));
    EXPECT_EQ(readText(folder / "traceImg.jpg"), "one");
    // The number goes before the extension, so that the file keeps its type, and counting starts
    // at 2 because the first file has no number.
    EXPECT_EQ(readText(folder / "traceImg (2).jpg"), "two");
    EXPECT_EQ(readText(folder / "traceImg (3).jpg"), "three");
    EXPECT_EQ(readText(folder / "notes (2)"), "n2");
    EXPECT_TRUE(log.contains("[rt.save] saved " + (folder / "traceImg (3).jpg").string()));
}

TEST_F(SaveDialogTest, CancelSettingSavesNothing)
{
    TempDir dir;
    rt::DesktopSaveDialog dialog(settingsFor(dir.path(), "cancel"));
    std::optional<rt::SaveResult> result;
    rt::LogCapture log;
    dialog.offer(bytesOf("x"), "traceImg.jpg", [&](rt::SaveResult r) { result = r; });
    nextFrame();
    // A cancelled offer still gets its answer, on the next frame like the others; callers may wait
    // for it.
    EXPECT_EQ(result, rt::SaveResult::Cancelled);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(SaveDialogTest, AFolderThatCannotBeMadeFails)
{
    TempDir dir;
    // A plain file stands where a parent folder is needed. This fails for every user, whereas a
    // folder with its write permission removed would still let root through.
    std::ofstream(dir.path() / "file") << "x";
    rt::DesktopSaveDialog dialog(settingsFor(dir.path() / "file" / "sub"));
    std::optional<rt::SaveResult> result;
    rt::LogCapture log;
    dialog.offer(bytesOf("x"), "a.jpg", [&](rt::SaveResult r) { result = r; });
    nextFrame();
    EXPECT_EQ(result, rt::SaveResult::Failed);
    EXPECT_TRUE(log.contains("[rt.save] cannot make folder"));
}

TEST(SaveDialogFolder, ThePicturesFolderFromTheEnvironment)
{
    TempDir dir;
    const auto home = dir.path() / "home";
    // Holds the desktop's own list of folders, in which $HOME has to be replaced by the home
    // folder. The picture line is not the first, so the comment and the desktop entry must be
    // skipped.
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by the desktop\n"
                                                         << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                         << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    fs::create_directories(dir.path() / "cfg");
    std::ofstream(dir.path() / "cfg" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/photos\"\n";

    // The order of choice is an absolute XDG_PICTURES_DIR, then the entry in user-dirs.dirs, then
    // Pictures in the home folder. XDG_CONFIG_HOME moves the place where user-dirs.dirs is looked
    // for, so the third row finds /srv/photos although the home folder has its own file. A
    // relative path in the variable is ignored, as the last row shows.
    const struct { std::map<std::string, std::string> env; fs::path folder; } rows[] = {
        {{{"XDG_PICTURES_DIR", "/media/pics"}, {"HOME", home.string()}}, "/media/pics"},
        {{{"HOME", home.string()}}, home / "Bilder"},
        {{{"HOME", home.string()}, {"XDG_CONFIG_HOME", (dir.path() / "cfg").string()}}, "/srv/photos"},
        {{{"HOME", (dir.path() / "nobody").string()}}, dir.path() / "nobody" / "Pictures"},
        {{{"XDG_PICTURES_DIR", "relative/pics"}, {"HOME", (dir.path() / "nobody").string()}},
         dir.path() / "nobody" / "Pictures"},
    };
    for (const auto& row : rows) {
        // Holds the row by reference, which is enough because it is used only within this turn of
        // the loop.
        auto env = [&](std::string_view name) -> std::optional<std::string> {
            auto it = row.env.find(std::string(name));
            return it == row.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        EXPECT_EQ(rt::DesktopSaveDialog::picturesFolder(env), row.folder) << "expected " << row.folder;
    }
}

TEST_F(SaveDialogTest, TheFakeRecordsAndAnswersAsTold)
{
    rt::testing::FakeSaveDialog fake;
    std::vector<rt::SaveResult> results;
    auto record = [&](rt::SaveResult r) { results.push_back(r); };
    fake.nextResult = rt::SaveResult::Cancelled;
    fake.offer(bytesOf("jpeg"), "traceImg.jpg", record);
    EXPECT_TRUE(results.empty());
    nextFrame();
    EXPECT_EQ(results, std::vector<rt::SaveResult>{rt::SaveResult::Cancelled});

    // From here offers wait for answerHeld(), so a test can look at the state while a dialog is
    // still open.
    fake.holdAnswers = true;
    fake.offer(bytesOf("again"), "traceImg.jpg", record);
    nextFrame();
    EXPECT_EQ(results.size(), 1u);
    // Returns how many offers it answered, and answers them inside the call: the result is there
    // on the next line with no frame in between.
    EXPECT_EQ(fake.answerHeld(rt::SaveResult::Failed), 1);
    EXPECT_EQ(results.back(), rt::SaveResult::Failed);
    // Offers are recorded when made, whatever the answer, so the cancelled one is in the list too.
    EXPECT_EQ(fake.offeredNames, (std::vector<std::string>{"traceImg.jpg", "traceImg.jpg"}));
    EXPECT_EQ(fake.offeredBytes.back(), bytesOf("again"));
}

} // namespace
