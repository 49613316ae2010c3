/*
 * Fills bitmaps with pictures by name, trying memory first, then the disk cache, then the network.
 * A bitmap that can't be served at once waits in a list under the picture's name while a disk read
 * runs; if that read gives nothing, the name joins a download queue that a frame callback works
 * through with growing pauses. Whichever source succeeds puts the picture in memory and hands it
 * to the bitmaps waiting for that name, and a download is also written to disk for later. Bitmaps
 * are held weakly, so waiting for a picture doesn't keep them alive.
 */
#include "game/com/ombrix/PicLoader.h"

#include "game/com/ombrix/utils/CacheFolder.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/library/Library.h"
#include "runtime/net/ImageLoader.h"
#include "runtime/plugins/ImageEncoder.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/storage/FileRoots.h"

#include <map>
#include <utility>
#include <vector>

namespace com::ombrix {
namespace {

// Pairs the name callers ask for with the library bitmap that answers it.
constexpr std::pair<const char*, const char*> kBuiltIn[] = {
    {"frame_default_150", "DsIntrsFrame150"},   {"frame_default_177", "DsIntrsFrame177"},
    {"close_default_150", "DsIntrsBtnClose150"}, {"close_default_177", "DsIntrsBtnClose177"},
    {"ads_default", "DsIntrsADS"},
};

// The cached copy keeps no transparency; the encoder's best quality.
constexpr int kJpegQuality = 100;

using WeakBitmap = std::weak_ptr<rt::Bitmap>;

} // namespace

// Shared ownership lets the loader and frame callbacks hold weak pointers and do nothing once the
// owner is gone.
struct PicLoader::State : std::enable_shared_from_this<PicLoader::State> {
    struct Entry {
        std::string picUrl;
        bool loaded = false;
        // Frames left until the next try; starting at 0, it lets the first tick download at once.
        int loadTimer = 0;
        int loadTry = 0;
        std::shared_ptr<rt::ImageLoader> loader;
        std::vector<rt::ListenerHandle> handles;
    };
    struct DiskRead {
        std::shared_ptr<rt::ImageLoader> loader;
        std::vector<rt::ListenerHandle> handles;
    };

    bool externalWrite = false;
    std::map<std::string, std::shared_ptr<rt::BitmapData>, std::less<>> picData;
    std::vector<std::shared_ptr<Entry>> objNeed;
    // Keyed by a running id, not by name, because two bitmaps asking for the same picture can have
    // reads under way together.
    std::map<std::uint64_t, DiskRead> loadingDISKnow;
    std::uint64_t nextDiskRead = 1;
    std::map<std::string, std::vector<WeakBitmap>, std::less<>> bmpListener;
    // Ordered by owner, so an entry can still be found and erased after its bitmap has died.
    std::map<WeakBitmap, std::pair<int, int>, std::owner_less<>> bmpSize;
    std::shared_ptr<rt::Sprite> picLoader;   // Never shown; its frame callback drives the queue.
    rt::ListenerHandle frameHandle;

    rt::FileRoot root() const { return externalWrite ? rt::FileRoot::Documents : rt::FileRoot::AppStorage; }
    std::string path(std::string_view name) const { return std::string(DIRECTORY) + "/" + PicLoader::fileName(name); }

    // The picture goes in before the size, since width and height scale whatever the bitmap holds.
    // A bound of -1 leaves that dimension unset.
    static void give(rt::Bitmap& bitmap, const std::shared_ptr<rt::BitmapData>& picture, int bw, int bh)
    {
        bitmap.setBitmapData(picture);
        if (bw != -1)
            bitmap.setWidth(bw);
        if (bh != -1)
            bitmap.setHeight(bh);
    }

    void deliver(const std::string& name, const std::shared_ptr<rt::BitmapData>& picture)
    {
        auto it = bmpListener.find(name);
        if (it == bmpListener.end())
            return;
        // The list is taken out of the map before anything is handed over, so the name has no
        // waiters left while the bitmaps change.
        auto waiting = std::move(it->second);
        bmpListener.erase(it);
        for (auto w = waiting.rbegin(); w != waiting.rend(); ++w) {
            auto size = bmpSize.find(*w);
            auto bitmap = w->lock();
            if (bitmap) {
                if (size != bmpSize.end())
                    give(*bitmap, picture, size->second.first, size->second.second);
                else
                    bitmap->setBitmapData(picture);
            }
            // Done for dead bitmaps too, or their sizes would stay behind.
            if (size != bmpSize.end())
                bmpSize.erase(size);
        }
    }

    // Two weak pointers are the same when neither owner sorts before the other; unlike comparing
    // locked pointers, this also tells expired ones apart.
    static bool same(const WeakBitmap& a, const WeakBitmap& b) { return !a.owner_before(b) && !b.owner_before(a); }

    // Takes the bitmap out of every waiting list, so a slow earlier picture can't overwrite a
    // later request. Expired bitmaps and emptied lists are swept out on the way.
    void forget(const WeakBitmap& bitmap)
    {
        bmpSize.erase(bitmap);
        for (auto it = bmpListener.begin(); it != bmpListener.end();) {
            std::erase_if(it->second, [&](const WeakBitmap& w) { return same(w, bitmap) || w.expired(); });
            it = it->second.empty() ? bmpListener.erase(it) : std::next(it);
        }
    }

    void store(const std::string& name, const rt::Pixels& pixels)
    {
        auto picture = std::make_shared<rt::BitmapData>(pixels, true);
        picData[name] = picture;
        deliver(name, picture);
    }

    // One entry per name is enough, because delivery reaches every bitmap waiting for it.
    void queue(const std::string& name)
    {
        for (const auto& e : objNeed)
            if (e->picUrl == name)
                return;
        auto entry = std::make_shared<Entry>();
        entry->picUrl = name;
        objNeed.push_back(std::move(entry));
    }

    void readDisk(const std::string& name)
    {
        auto* files = rt::services().files;
        std::optional<std::vector<std::uint8_t>> bytes;
        if (files && utils::storageRight())
            bytes = files->readBytes(root(), path(name));
        // A missing, empty or unreadable cache file is not an error; the name simply moves on to
        // the download queue.
        if (!bytes || bytes->empty() || !rt::services().http) {
            queue(name);
            return;
        }
        const auto id = nextDiskRead++;
        DiskRead read{rt::ImageLoader::create(), {}};
        auto weak = weak_from_this();
        read.handles.push_back(read.loader->listen(rt::Event::COMPLETE, [weak, id, name](rt::Event&) {
            if (auto self = weak.lock())
                self->diskDone(id, name, true);
        }));
        read.handles.push_back(read.loader->listen(rt::Event::IO_ERROR, [weak, id, name](rt::Event&) {
            if (auto self = weak.lock())
                self->diskDone(id, name, false);
        }));
        // The read is entered in the map before loading starts, so diskDone finds it even if the
        // event fires during loadBytes.
        auto loader = read.loader;
        loadingDISKnow.emplace(id, std::move(read));
        loader->loadBytes(*bytes);
    }

    void diskDone(std::uint64_t id, const std::string& name, bool ok)
    {
        auto it = loadingDISKnow.find(id);
        if (it == loadingDISKnow.end())
            return;
        auto loader = it->second.loader;   // Kept alive through this call.
        // The name argument refers to a string captured by the running listener, so the handles
        // are held until it has been used.
        auto handles = std::move(it->second.handles);
        loadingDISKnow.erase(it);
        if (ok && loader->pixels() && !loader->pixels()->isEmpty())
            store(name, *loader->pixels());
        else
            queue(name);
    }

    void startDownload(const std::shared_ptr<Entry>& entry)
    {
        if (!rt::services().http)
            return;
        // Loader and listener are made once and reused by later tries. The listener holds the
        // entry weakly, since the entry owns the loader and a strong pointer would form a cycle.
        // Failures aren't listened for: the entry stays queued and its timer brings the next try.
        if (!entry->loader) {
            entry->loader = rt::ImageLoader::create();
            std::weak_ptr<Entry> weakEntry = entry;
            auto weak = weak_from_this();
            entry->handles.push_back(entry->loader->listen(rt::Event::COMPLETE, [weak, weakEntry](rt::Event&) {
                auto self = weak.lock();
                auto e = weakEntry.lock();
                if (self && e)
                    self->downloaded(*e);
            }));
        }
        entry->loader->load(rt::URLRequest{.url = entry->picUrl});
    }

    void downloaded(Entry& entry)
    {
        // An empty result leaves the entry unloaded, so it is tried again.
        if (!entry.loader || !entry.loader->pixels() || entry.loader->pixels()->isEmpty())
            return;
        const rt::Pixels pixels = *entry.loader->pixels();
        // Only marks the entry; the next tick removes it, so the queue isn't altered from inside a
        // loader callback.
        entry.loaded = true;
        writeJpeg(entry.picUrl, pixels);
        store(entry.picUrl, pixels);
    }

    // Saving is optional: without file access, an encoder or the storage right it is skipped, and
    // the picture is still served from memory.
    void writeJpeg(const std::string& name, const rt::Pixels& pixels) const
    {
        auto* files = rt::services().files;
        auto* plugins = rt::services().plugins;
        if (!files || !plugins || !plugins->imageEncoder || !utils::storageRight())
            return;
        const auto bytes = plugins->imageEncoder->encodeJpeg(pixels, kJpegQuality);
        if (bytes.empty())
            return;
        if (files->createDirectories(root(), DIRECTORY))
            (void)files->writeBytes(root(), path(name), bytes);
    }

    // Last to first, so an entry can leave while the walk goes on.
    void tick()
    {
        for (std::size_t i = objNeed.size(); i-- > 0;) {
            auto entry = objNeed[i];
            if (entry->loaded) {
                objNeed.erase(objNeed.begin() + std::ptrdiff_t(i));
                continue;
            }
            // After try n the wait is n times LOADER_DELAY frames: one delay after the first, two
            // after the second. The last try gets its full wait as well before the entry is closed
            // and dropped.
            if (--entry->loadTimer > 0)
                continue;
            ++entry->loadTry;
            if (entry->loadTry > LOADER_MAX_TRY) {
                if (entry->loader)
                    entry->loader->close();
                objNeed.erase(objNeed.begin() + std::ptrdiff_t(i));
                continue;
            }
            entry->loadTimer = entry->loadTry * LOADER_DELAY;
            startDownload(entry);
        }
    }
};

PicLoader::PicLoader(bool externalWrite) : m_state(std::make_shared<State>())
{
    auto& s = *m_state;
    s.externalWrite = externalWrite;
    // Built-in pictures go straight into memory, so requests for these names are answered without
    // disk or network.
    if (auto* library = rt::services().library)
        for (const auto& [name, bitmap] : kBuiltIn)
            s.picData.emplace(name, library->bitmap(bitmap));
    s.picLoader = rt::make<rt::Sprite>();
    // The state owns the sprite, so its listener takes a weak pointer to avoid a cycle.
    s.frameHandle = s.picLoader->listen(rt::Event::ENTER_FRAME, [weak = std::weak_ptr<State>(m_state)](rt::Event&) {
        if (auto self = weak.lock())
            self->tick();
    });
}

PicLoader::~PicLoader()
{
    if (!m_state)
        return;
    // Stops transfers still running, both queued downloads and disk reads.
    for (auto& e : m_state->objNeed)
        if (e->loader)
            e->loader->close();
    for (auto& [id, read] : m_state->loadingDISKnow)
        read.loader->close();
}

void PicLoader::replaceBmd(const std::shared_ptr<rt::Bitmap>& bitmap, int bw, int bh, const std::string& picUrl)
{
    if (picUrl.empty() || !bitmap)
        return;
    auto& s = *m_state;
    const WeakBitmap weak = bitmap;
    s.forget(weak);   // A later request replaces what an earlier one still waits for.
    if (auto it = s.picData.find(picUrl); it != s.picData.end()) {
        State::give(*bitmap, it->second, bw, bh);
        return;
    }
    // Size and waiting entry must be in place before the read starts, because delivery looks up
    // both.
    s.bmpSize[weak] = {bw, bh};
    s.bmpListener[picUrl].push_back(weak);
    s.readDisk(picUrl);
}

// Turns a picture address into a single file name without path separators: "icons/a.png" becomes
// "icons#a$png". Reading and writing both go through it, so changing the mapping orphans files
// already cached.
std::string PicLoader::fileName(std::string_view picUrl)
{
    std::string out(picUrl);
    for (char& c : out) {
        if (c == ':')
            c = '@';
        else if (c == '/')
            c = '#';
        else if (c == '.')
            c = '$';
    }
    return out;
}

// Looks in memory only and starts no load; null means the picture hasn't arrived.
std::shared_ptr<rt::BitmapData> PicLoader::picture(const std::string& name) const
{
    const auto it = m_state->picData.find(name);
    return it == m_state->picData.end() ? nullptr : it->second;
}

// Covers the download queue only: a name still being read from disk gives false, and a finished
// download gives true until the next tick.
bool PicLoader::isQueued(const std::string& picUrl) const
{
    for (const auto& e : m_state->objNeed)
        if (e->picUrl == picUrl)
            return true;
    return false;
}

std::size_t PicLoader::queueSize() const { return m_state->objNeed.size(); }

bool PicLoader::externalWrite() const { return m_state->externalWrite; }

} // namespace com::ombrix
