/*
 * Builds a headless player on a fake clock over a data folder, and drives it through the headless
 * driver. Most input methods hand the work to m_driver and pass its StepResult to check(), which
 * turns a failure into a HarnessError naming the action and its target. Teardown removes the
 * player, resets the application state and deletes the folder if it was a temporary one.
 */
#include "runtime/testing/Harness.h"

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/headless/TreeDump.h"
#include "runtime/library/Library.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace rt::testing {
namespace {

std::filesystem::path makeTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-harness-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, so after a success the string holds
    // the real folder name.
    if (!::mkdtemp(pattern.data()))
        throw HarnessError("cannot make a temporary data folder in " + std::filesystem::temp_directory_path().string());
    return pattern;
}

std::filesystem::path useDir(const std::filesystem::path& dir)
{
    std::error_code ec;
    // A folder that already exists is not an error here, which lets a second harness open the data
    // left by the first.
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw HarnessError("cannot make the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

std::unique_ptr<Player> makePlayer(HarnessOptions& options, const std::filesystem::path& dataDir)
{
    PlayerOptions po;
    // Moved out of the caller's options, so options.settings must not be relied on after this; the
    // other fields are only read.
    po.settings = std::move(options.settings);
    po.assetsDir = options.assetsDir.value_or(std::filesystem::path(QB_ASSETS_DIR));
    po.dataDir = dataDir;
    po.headless = true;
    // clock() dereferences the player's fake clock without a test, so it depends on this being on.
    po.fakeClock = true;
    po.randomSeed = options.randomSeed;
    auto player = std::make_unique<Player>(std::move(po));
    if (options.loadLibrary)
        player->library().loadAll();
    return player;
}

} // namespace

Harness::DataDirRemover::~DataDirRemover()
{
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of a destructor; such a
    // failure is ignored. The path is read through a pointer to m_dataDir, which is declared
    // earlier and so is still alive here.
    if (!keep && !dir->empty())
        std::filesystem::remove_all(*dir, ec);
}

Harness::Harness() : Harness(HarnessOptions{}) {}

// Initialisation follows the declaration order in the class. The remover exists before the player,
// so if makePlayer throws, a temporary folder is still deleted although ~Harness does not run. The
// log capture also comes first, so it is in place while the library loads.
Harness::Harness(HarnessOptions options)
    : m_dataDir(options.dataDir ? useDir(*options.dataDir) : makeTempDir()),
      m_remover{&m_dataDir, options.dataDir.has_value()},
      m_log(options.echoLog),
      m_player(makePlayer(options, m_dataDir)),
      m_driver(*m_player)
{
}

Harness::~Harness()
{
    // Destroyed by hand because members would otherwise go only after this body, and the player's
    // teardown has to run before the application state is reset.
    m_player.reset();
    Application::instance().resetForTests();
}

Stage& Harness::stage() { return m_player->stage(); }
Library& Harness::library() { return m_player->library(); }
FakeClock& Harness::clock() { return *m_player->fakeClock(); }

DisplayObject* Harness::addRoot(std::shared_ptr<DisplayObject> root)
{
    if (!root)
        throw HarnessError("addRoot: no object");
    return stage().addChild(std::move(root));
}

DisplayObject* Harness::createRoot(std::string_view className)
{
    auto root = library().create(className);
    // Tested here as well as in addRoot(), so that the error can name the class.
    if (!root)
        throw HarnessError(fmt::format("createRoot: no library class \"{}\"", className));
    return addRoot(std::move(root));
}

void Harness::check(const headless::StepResult& result, std::string_view what)
{
    // Only Failed throws. Other statuses pass quietly, so a step that ends early for another
    // reason does not fail the test.
    if (result.status == headless::StepResult::Status::Failed)
        throw HarnessError(fmt::format("{}: {}", what, result.message));
}

void Harness::step(int frames) { check(m_driver.advance(frames), "step"); }

bool Harness::stepUntil(const std::function<bool()>& predicate, int maxFrames)
{
    // Does not go through check(): the caller gets false when the wait did not complete, where
    // untilLabel() throws on a failure.
    return m_driver.stepUntil(predicate, maxFrames).done();
}

void Harness::untilLabel(std::string_view path, std::string_view label, int maxFrames)
{
    check(m_driver.untilLabel(path, label, maxFrames), "until");
}

void Harness::tap(const headless::Target& target) { check(m_driver.tap(target), "tap " + headless::describe(target)); }
void Harness::press(const headless::Target& target) { check(m_driver.press(target), "press " + headless::describe(target)); }
void Harness::move(const headless::Target& target) { check(m_driver.move(target), "move " + headless::describe(target)); }
void Harness::release(const headless::Target& target)
{
    check(m_driver.release(target), "release " + headless::describe(target));
}

void Harness::drag(const headless::Target& from, const headless::Target& to, int moves)
{
    check(m_driver.drag(from, to, moves), fmt::format("drag {} to {}", headless::describe(from), headless::describe(to)));
}

void Harness::key(unsigned keyCode) { check(m_driver.key(keyCode), "key"); }

void Harness::key(std::string_view name)
{
    // The name is resolved before the driver is involved, so an unknown one throws without running
    // a frame.
    const auto code = headless::keyCodeFromName(name);
    if (!code)
        throw HarnessError(fmt::format("key: unknown key \"{}\"", name));
    key(*code);
}

void Harness::deactivate() { check(m_driver.deactivate(), "deactivate"); }
void Harness::activate() { check(m_driver.activate(), "activate"); }
void Harness::accel(double x, double y, double z) { check(m_driver.accel(x, y, z), "accel"); }

DisplayObject* Harness::find(std::string_view path) const { return m_driver.find(path); }

std::string Harness::dumpTree() const { return headless::dumpTree(m_player->stage()); }

} // namespace rt::testing
