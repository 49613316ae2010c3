/*
 * Runs a scrolling panel of games: it keeps the game records, loads and caches their icons, and
 * recycles a fixed pool of rows over the list. Records come from the cache folder at construction
 * and later from the server through newList, both filling the same map and key list. Two frame
 * listeners drive it: iconTick counts down the waits and starts downloads, while frameTick turns
 * drags, glides and the scroll buttons into calls of move. Icon loads end in loadEnded, which
 * stores the picture and redraws the rows. Listeners hold the shared state weakly, so they do
 * nothing once it is gone.
 */
#include "game/com/ombrix/MoreGamesApp.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/image/Codec.h"
#include "runtime/library/Library.h"
#include "runtime/net/ImageLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace com::ombrix {
namespace {

using localization::LocOMBRIX;

constexpr const char* kLog = "[OmbRix] ";

// A missing symbol or library gives an empty clip rather than null, so callers may use the result
// at once. The named children are then absent, which is why the code using them checks each for
// null.
std::shared_ptr<rt::MovieClip> createClip(const char* className)
{
    auto* library = rt::services().library;
    auto clip = library ? library->createAs<rt::MovieClip>(className) : nullptr;
    if (!clip) {
        rt::logf("[OmbRix] symbol \"{}\" not found in assets/library: an empty clip stands in", className);
        clip = rt::make<rt::MovieClip>();
    }
    return clip;
}

// Walks down by child name. A missing name, a step that is not a container or a last object of
// another type gives null, and so does a null start.
template <typename T>
T* childPath(rt::DisplayObjectContainer* from, std::initializer_list<std::string_view> names)
{
    rt::DisplayObject* at = from;
    for (auto name : names) {
        auto* c = dynamic_cast<rt::DisplayObjectContainer*>(at);
        at = c ? c->getChildByName(name) : nullptr;
    }
    return dynamic_cast<T*>(at);
}

void fillText(rt::TextField* tf, const char* key)
{
    LocOMBRIX::INS().locText(tf, key, 1, true, LocOMBRIX::CASE_UP);
}

// The panel: the skin, a holder with the scroll container and a pool of 11 rows.
struct View {
    static constexpr int BTN_H = 128;
    static constexpr int BTN_BORDER_OFFSET = 75;
    static constexpr int BTN_SCROLL_SPD = 36;
    static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
    static constexpr int _btnH = 11;
    static constexpr int _loadingCircleFrmTotal = 20;
    static constexpr double kStartY = 3 * BTN_H;          // 384: the first entry's top at 116.
    static constexpr double kHolderY = -2 * BTN_H - 12;   // -268.

    // The raw pointers are parts of mc and borrowed from it. A row keeps its number and clip for
    // life; inx and gl change as the pool is recycled, and gl is null while the row shows no game.
    struct Row {
        std::shared_ptr<rt::MovieClip> mc;
        int inx = 0;
        std::shared_ptr<GameInfo> gl;
        rt::TextField* title = nullptr;
        rt::DisplayObject* featured = nullptr;
        rt::DisplayObjectContainer* ico = nullptr;
        rt::DisplayObject* skeleton = nullptr;
        rt::MovieClip* circle = nullptr;
    };

    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<rt::Sprite> _holder;
    std::shared_ptr<rt::Sprite> _cont;
    std::vector<Row> rows;            // By row number (row0 .. row10).
    // Rotated by move: the front is the topmost row of the pool and the back the lowest, whatever
    // their numbers.
    std::vector<int> _arrBtn;         // Row numbers in display order.
    rt::DisplayObject* btnUp = nullptr;
    rt::DisplayObject* btnDown = nullptr;
    // Kept so that a drag moves rows and the container together: the container's y less 128,
    // plus 128 for every list index the pool has moved on.
    double _shiftY = kStartY - BTN_H;
    // List index shown by the topmost pool row. It starts at 0 and moves by two, so it stays even.
    int _glbTop = 0;
    // Pixels per frame, positive carrying the list up. _speedYMax is the strongest recent drag
    // speed, halved each frame, and becomes the glide speed on release.
    double _speedY = 0, _speedYMax = 0;
    int _mYLast = 0;
    // _scrolling marks a press that has become a drag, so that letting go over a row does not
    // count as a tap on it.
    bool _press = false, _pressLast = false, _scrolling = false;
    double _scrollSpeedEnterFrame = 0;
    // Number of the row last pressed, compared with the row released in rowReleased.
    int _objHit = -1;
    int _loadingCircleFrm = 1;
    std::weak_ptr<rt::Stage> stage;
    rt::ListenerHandle frame, stageDown, stageUp;
    std::vector<rt::ListenerHandle> handles;
};

} // namespace

struct MoreGamesApp::Impl : std::enable_shared_from_this<MoreGamesApp::Impl> {
    // One loader with its listeners. The handles live beside the loader so that they last as long
    // as it does; disk tells a cached picture from a download, which loadEnded treats differently.
    struct Load {
        std::shared_ptr<rt::ImageLoader> loader;
        std::shared_ptr<GameInfo> record;
        bool disk = false;
        rt::ListenerHandle complete, error;
    };

    std::string gameKey;
    ClickFn click;
    utils::CacheFolder cache;
    // Records by key. _viewList holds the same keys in display order, so a record can be replaced
    // here without moving its row. Neither loses entries while the object lives.
    std::map<std::string, std::shared_ptr<GameInfo>> _dicList;
    std::vector<std::string> _viewList;
    // Records still waiting for a download. An entry stays through failed tries and leaves on
    // success or when its record is replaced.
    std::vector<std::shared_ptr<GameInfo>> _iconLoaderNeedArr;
    std::vector<std::unique_ptr<Load>> _iconLoaderLoadingNowDic;
    std::vector<std::unique_ptr<Load>> retired;   // Loaders finished in their own event; freed next frame.
    std::shared_ptr<rt::Sprite> _iconLoader;
    rt::ListenerHandle iconFrame;
    View view;
    bool open = false;

    Impl(std::string key, ClickFn fn) : gameKey(std::move(key)), click(std::move(fn)), cache(FOLDER) {}

    std::string listFile() const { return "list_" + gameKey + ".jsn"; }
    int n() const { return int(_viewList.size()); }

    // ---- Data -----------------------------------------------------------------------------

    void readStoredList()
    {
        const auto text = cache.readText(listFile());
        if (!text || text->empty())
            return;
        // Splits at commas: "1_2,3_4" gives "1_2" and "3_4". The last piece sets end to the text's
        // size, so begin becomes size + 1 and the loop stops; an empty piece is refused by
        // readStoredGame.
        std::size_t begin = 0;
        while (begin <= text->size()) {
            auto end = text->find(',', begin);
            if (end == std::string::npos)
                end = text->size();
            readStoredGame(text->substr(begin, end - begin));
            begin = end + 1;
        }
        // Reached only when a stored list was read; with none, the early return leaves the setting
        // untouched.
        OmbRix::setMoreGamesEnable(!_viewList.empty());
    }

    void readStoredGame(const std::string& key)
    {
        const auto cut = key.find('_');
        const auto campaign = cut == std::string::npos ? std::nullopt : GameInfo::wholeNumber(key.substr(0, cut));
        const auto game = cut == std::string::npos ? std::nullopt : GameInfo::wholeNumber(key.substr(cut + 1));
        if (!campaign || !game) {
            rt::logf("{}stored more-games key skipped: \"{}\" is not two whole numbers", kLog, key.substr(0, 40));
            return;
        }
        // A key "12_345" becomes the folder "12/345". The path is built from the parsed numbers,
        // not from the stored text, and the record found there must name the same folder.
        const std::string folder = std::to_string(*campaign) + "/" + std::to_string(*game);
        // loadEnded writes this file after a successful download, so a listed game whose icon
        // never arrived has none and is left out until the server names it again.
        const auto info = cache.readText(folder + "/info.jsn");
        if (!info || info->empty())
            return;
        auto parsed = rt::Value::parse(*info, nullptr, false);
        auto record = GameInfo::fromValue(parsed.is_discarded() ? rt::Value() : parsed);
        if (!record || record->folder() != folder) {
            rt::logf("{}stored more-games game skipped: {}/info.jsn is broken", kLog, folder);
            return;
        }
        auto rec = std::make_shared<GameInfo>(std::move(*record));
        if (rec->icon_loaded)
            loadStoredIcon(rec);
        else
            queueIcon(rec);
        const std::string k = rec->key();
        // A key listed twice keeps its first record and gets one place in the list.
        if (_dicList.emplace(k, rec).second)
            _viewList.push_back(k);
    }

    void newList(const rt::Value& list)
    {
        const auto* games = list.is_object() && list.contains("games") && list["games"].is_array() ? &list["games"]
                                                                                                      : nullptr;
        if (!games)
            return;
        // The answer's own total caps how many entries are read: a total of 3 with 5 games reads
        // 3, a total of 9 with 5 reads 5, and a missing or negative total reads none.
        const int total = std::max(0, GameInfo::wholeNumber(list.value("total", rt::Value(0))).value_or(0));
        const int count = std::min(total, int(games->size()));
        std::vector<std::string> answerKeys;
        bool changed = false;
        for (int i = 0; i < count; ++i) {
            auto made = GameInfo::fromValue((*games)[i]);
            if (!made)
                continue;
            auto rec = std::make_shared<GameInfo>(std::move(*made));
            const std::string key = rec->key();
            if (std::find(answerKeys.begin(), answerKeys.end(), key) != answerKeys.end())
                continue;
            answerKeys.push_back(key);
            auto known = _dicList.find(key);
            if (known == _dicList.end()) {
                _dicList.emplace(key, rec);
                // Set before the disk load because drawIcon needs both this flag and a bitmap, and
                // a successful disk load supplies only the bitmap. If the cached picture is
                // missing or broken, the flag is cleared and the icon is queued.
                rec->icon_loaded = true;
                loadStoredIcon(rec);
                changed = true;
            } else if (GameInfo::isNewer(rec->icon_last_update, known->second->icon_last_update) ||
                       rec->featured != known->second->featured) {
                // A known game is replaced for a newer icon or a changed featured value; otherwise
                // its old record stays, along with its bitmap. The old record must leave the queue
                // and loads first, or its late download would still be written to the folder both
                // share.
                forget(known->second);
                known->second = rec;
                queueIcon(rec);
                changed = true;
            }
        }
        // Games the server no longer names count as a change, so the stored list drops them. They
        // stay in _dicList and _viewList, and thus on the panel, until the next construction.
        for (const auto& [key, rec] : _dicList)
            if (std::find(answerKeys.begin(), answerKeys.end(), key) == answerKeys.end())
                changed = true;
        if (changed) {
            std::string text;
            for (const auto& key : answerKeys)
                text += (text.empty() ? "" : ",") + key;
            (void)cache.writeText(listFile(), text);
        }
        // New keys go to the end, so the order of games already shown does not change under the
        // user.
        for (const auto& key : answerKeys)
            if (std::find(_viewList.begin(), _viewList.end(), key) == _viewList.end())
                _viewList.push_back(key);
        redrawAll();
    }

    std::shared_ptr<GameInfo> recordAt(int inx) const
    {
        if (inx < 0 || inx >= n())
            return nullptr;
        const auto it = _dicList.find(_viewList[std::size_t(inx)]);
        return it == _dicList.end() ? nullptr : it->second;
    }

    // ---- Icons ----------------------------------------------------------------------------

    // A replaced record leaves the queue and its loads.
    void forget(const std::shared_ptr<GameInfo>& rec)
    {
        std::erase(_iconLoaderNeedArr, rec);
        for (auto it = _iconLoaderLoadingNowDic.begin(); it != _iconLoaderLoadingNowDic.end();)
            if ((*it)->record == rec) {
                (*it)->loader->close();
                retired.push_back(std::move(*it));
                it = _iconLoaderLoadingNowDic.erase(it);
            } else {
                ++it;
            }
    }

    void queueIcon(const std::shared_ptr<GameInfo>& rec)
    {
        if (rec->icon_loaded || std::find(_iconLoaderNeedArr.begin(), _iconLoaderNeedArr.end(), rec) !=
                                    _iconLoaderNeedArr.end())
            return;
        _iconLoaderNeedArr.push_back(rec);
        // Spreads the first tries over time. The record is already in the queue when its size is
        // read, so the first waits 30 ticks, the second 45 and the third 60.
        rec->icon_load_timer = int(1 + _iconLoaderNeedArr.size()) * 15;
    }

    Load& newLoad(const std::shared_ptr<GameInfo>& rec, bool disk)
    {
        auto load = std::make_unique<Load>();
        load->loader = rt::ImageLoader::create();
        load->record = rec;
        load->disk = disk;
        auto* raw = load->loader.get();
        // The loads belong to this object, so a strong pointer in their listeners would form a
        // cycle and keep it alive. The raw loader pointer serves as an identity: loadEnded looks
        // it up among the current loads before using it.
        auto weak = weak_from_this();
        load->complete = raw->listen(rt::Event::COMPLETE, [weak, raw](rt::Event&) {
            if (auto self = weak.lock())
                self->loadEnded(raw, true);
        });
        load->error = raw->listen(rt::Event::IO_ERROR, [weak, raw](rt::Event&) {
            if (auto self = weak.lock())
                self->loadEnded(raw, false);
        });
        _iconLoaderLoadingNowDic.push_back(std::move(load));
        // The reference is to the heap object, not the vector's slot, so it survives growth of the
        // vector and the move into retired.
        return *_iconLoaderLoadingNowDic.back();
    }

    void loadStoredIcon(const std::shared_ptr<GameInfo>& rec)
    {
        const auto bytes = cache.readBytes(rec->folder() + "/ico.ibm");
        if (!bytes || bytes->empty() || !rt::services().http) {
            // With no cached bytes, or no http service, the record falls back to the download
            // queue.
            rec->icon_loaded = false;
            queueIcon(rec);
            return;
        }
        newLoad(rec, true).loader->loadBytes(*bytes);
    }

    void startDownload(const std::shared_ptr<GameInfo>& rec)
    {
        if (!rt::services().http)
            return;
        // A failed download leaves its loader in the list, and the next try reuses it here. Disk
        // loads are passed over.
        auto it = std::find_if(_iconLoaderLoadingNowDic.begin(), _iconLoaderLoadingNowDic.end(),
                               [&](const auto& l) { return l->record == rec && !l->disk; });
        Load& load = it != _iconLoaderLoadingNowDic.end() ? **it : newLoad(rec, false);
        load.loader->load(rt::URLRequest{.url = rec->icon_url});
    }

    // Called from inside the loader's own event: the loader is retired, not destroyed.
    void loadEnded(rt::ImageLoader* loader, bool ok)
    {
        auto it = std::find_if(_iconLoaderLoadingNowDic.begin(), _iconLoaderLoadingNowDic.end(),
                               [&](const auto& l) { return l->loader.get() == loader; });
        // A load already forgotten or retired is no longer in the list, so a late event for it
        // ends here.
        if (it == _iconLoaderLoadingNowDic.end())
            return;
        auto rec = (*it)->record;
        const bool disk = (*it)->disk;
        const auto& pixels = loader->pixels();
        if (disk) {
            if (ok && pixels) {
                rec->icon_bmp = std::make_shared<rt::BitmapData>(*pixels);
                redrawAll();
            } else {
                rec->icon_loaded = false;
                queueIcon(rec);
            }
        } else if (!ok || !pixels) {
            return;   // Failed: the next try follows after its wait, on this loader.
        } else {
            // Success takes the record out of the queue, which stops iconTick from starting
            // further tries.
            std::erase(_iconLoaderNeedArr, rec);
            if (!rec->icon_loaded) {
                // The flag is set before the record is written out, and the rows are redrawn
                // before the picture is encoded. If the process ends before the picture is
                // written, loadStoredIcon finds no bytes next time and queues a download.
                rec->icon_loaded = true;
                (void)cache.writeText(rec->folder() + "/info.jsn", rec->toValue().dump());
                rec->icon_bmp = std::make_shared<rt::BitmapData>(*pixels);
                redrawAll();
                (void)cache.writeBytes(rec->folder() + "/ico.ibm", rt::encodePng(*pixels));
            }
        }
        // The move leaves a null pointer in the slot, and the search below finds and erases that
        // slot. The loader itself lives on in retired, so pixels stays valid through this
        // function.
        retired.push_back(std::move(*it));
        _iconLoaderLoadingNowDic.erase(std::find(_iconLoaderLoadingNowDic.begin(), _iconLoaderLoadingNowDic.end(),
                                                 nullptr));
    }

    void iconTick()
    {
        // Runs in the icon sprite's frame event, not a loader's, so the finished loaders can be
        // destroyed here.
        retired.clear();
        // Walked from the back, so removing the current entry would not make the loop skip
        // another. The local copy keeps the record alive meanwhile.
        for (auto i = _iconLoaderNeedArr.size(); i-- > 0;) {
            auto rec = _iconLoaderNeedArr[i];
            if (--rec->icon_load_timer <= 0) {
                ++rec->icon_load_try;
                // The wait grows with each try: one delay after the first, two after the second,
                // three after the third. The record stays queued, so a failure needs no handling
                // of its own.
                rec->icon_load_timer = rec->icon_load_try * ICON_LOADER_DELAY;
                startDownload(rec);
            }
        }
    }

    // ---- View -----------------------------------------------------------------------------

    void makeView()
    {
        auto& v = view;
        v._mc = createClip("McMoreGamesAppSkin");
        v._mc->setName("moreGamesApp");
        v._holder = rt::make<rt::Sprite>();
        v._holder->setName("list");
        v._holder->setY(View::kHolderY);
        v._mc->addChildAt(v._holder, std::min(1, v._mc->numChildren()));
        v._cont = rt::make<rt::Sprite>();
        v._cont->setName("rows");
        v._cont->setY(View::kStartY);
        v._holder->addChild(v._cont);
        fillText(childPath<rt::TextField>(v._mc.get(), {"mcHead", "txt"}), LocOMBRIX::IDS_TR_MORE_GAMES);
        v.btnUp = v._mc->getChildByName("btnUp");
        v.btnDown = v._mc->getChildByName("btnDown");
        auto weak = weak_from_this();
        for (int j = 0; j < View::_btnH; ++j) {
            View::Row row;
            row.mc = createClip("McMoreGamesAppBtn");
            row.mc->setName("row" + std::to_string(j));
            row.mc->setY(View::BTN_H * j);
            row.inx = j;
            row.title = row.mc->childAs<rt::TextField>("txtTitle");
            row.featured = row.mc->getChildByName("featured");
            row.ico = row.mc->childAs<rt::DisplayObjectContainer>("ico");
            row.skeleton = row.ico ? row.ico->getChildByName("skeleton") : nullptr;
            row.circle = row.mc->childAs<rt::MovieClip>("loadingCircle");
            fillText(childPath<rt::TextField>(row.mc.get(), {"featured", "txt"}), LocOMBRIX::IDS_TR_NEW);
            fillText(childPath<rt::TextField>(row.mc.get(), {"btnInstall", "txt"}), LocOMBRIX::IDS_TR_INSTALL);
            v._cont->addChild(row.mc);
            // The listeners capture the row number, not a reference, because rows is still growing
            // here and may move its elements.
            v.handles.push_back(row.mc->listen(rt::MouseEvent::MOUSE_DOWN, [weak, j](rt::Event&) {
                if (auto self = weak.lock())
                    self->view._objHit = j;
            }));
            v.handles.push_back(row.mc->listen(rt::MouseEvent::MOUSE_UP, [weak, j](rt::Event& e) {
                if (auto self = weak.lock())
                    self->rowReleased(j, e);
            }));
            v.rows.push_back(std::move(row));
            v._arrBtn.push_back(j);
        }
        auto scrollButton = [&](rt::DisplayObject* button, double command) {
            if (button)
                v.handles.push_back(button->listen(rt::MouseEvent::MOUSE_DOWN, [weak, command](rt::Event& e) {
                    if (auto self = weak.lock())
                        self->view._scrollSpeedEnterFrame = command;
                    // Keeps the press from reaching the stage, where stagePressed would start a
                    // drag whose speed replaces the button's in frameTick.
                    e.stopPropagation();
                }));
        };
        // Negative runs the list down towards its first entry, positive up towards its last. The
        // speed holds until the stage's mouse-up clears it.
        scrollButton(v.btnUp, -View::BTN_SCROLL_SPD);
        scrollButton(v.btnDown, View::BTN_SCROLL_SPD);
        if (auto* close = childPath<rt::DisplayObject>(v._mc.get(), {"mcHead", "btnClose"}))
            v.handles.push_back(close->listen(rt::MouseEvent::MOUSE_UP, [weak](rt::Event&) {
                if (auto self = weak.lock())
                    (void)self->dismiss();
            }));
        v.frame = v._mc->listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->frameTick();
        });
        v._mc->setVisible(false);
        v._mc->setX(kHiddenX);
        redrawAll();
    }

    void rowReleased(int j, rt::Event& e)
    {
        auto& v = view;
        auto& row = v.rows[std::size_t(j)];
        // A tap counts when the last row pressed is this one, no drag has begun and the row shows
        // a game.
        if (v._objHit != j || v._scrolling || !row.gl)
            return;
        // The event is stopped below and so does not reach the stage's mouse-up listener; the
        // press state that listener would clear is therefore cleared here. Without this the list
        // would go on following the mouse.
        v._scrollSpeedEnterFrame = 0;
        v._press = false;
        v._scrolling = false;
        e.stopPropagation();
        if (click)
            click(row.gl->toValue());
    }

    void drawRow(View::Row& row)
    {
        const auto rec = recordAt(row.inx);
        if (row.inx >= 0 && row.inx < n() && !rec) {
            row.mc->setVisible(false);
            row.gl.reset();
            return;
        }
        // Rows past the end of the list are hidden, and dropping gl makes rowReleased ignore them.
        if (!rec) {
            row.mc->setVisible(false);
            row.gl.reset();
            if (row.title)
                row.title->setText("");
            return;
        }
        row.mc->setVisible(true);
        row.gl = rec;
        if (row.title && row.title->text() != rec->title)
            row.title->setText(rec->title);
        if (row.featured)
            row.featured->setVisible(rec->featured != 0);
        drawIcon(row);
    }

    void drawIcon(View::Row& row)
    {
        if (row.skeleton)
            row.skeleton->setVisible(true);
        if (row.circle)
            row.circle->setVisible(true);
        if (!row.ico)
            return;
        // Child 1 is the bitmap of an earlier draw, which relies on the skin giving ico a single
        // child. It goes before the early return, so a recycled row never shows the previous
        // game's icon.
        if (row.ico->numChildren() > 1)
            (void)row.ico->removeChildAt(1);
        const auto& rec = row.gl;
        if (!rec->icon_loaded || !rec->icon_bmp)
            return;
        auto bitmap = rt::make<rt::Bitmap>(rec->icon_bmp, true);
        row.ico->addChildAt(bitmap, std::min(1, row.ico->numChildren()));
        // The skeleton marks the icon's place and size: the bitmap is stretched to its box, and
        // then the skeleton is hidden.
        if (row.skeleton) {
            bitmap->setX(row.skeleton->x());
            bitmap->setY(row.skeleton->y());
            bitmap->setWidth(row.skeleton->width());
            bitmap->setHeight(row.skeleton->height());
            row.skeleton->setVisible(false);
        }
        if (row.circle)
            row.circle->setVisible(false);
    }

    void redrawAll()
    {
        for (auto& row : view.rows)
            drawRow(row);
    }

    void frameTick()
    {
        auto& v = view;
        if (!v._mc->stage())
            return;
        const int count = n();
        // Set afresh each frame while a button is held. The damping below then turns 36 into 32.4,
        // and the list moves 32 whole pixels per frame.
        if (v._scrollSpeedEnterFrame != 0)
            v._speedY = v._scrollSpeedEnterFrame;
        const double y = v._cont->y();
        const bool buttons = count > View::VISIBLE_BUTTONS_ON_SCREEN;
        if (v.btnUp)
            v.btnUp->setVisible(buttons && y < View::kStartY);
        if (v.btnDown)
            v.btnDown->setVisible(buttons && y > std::trunc(153.6 - View::BTN_H * (count - 9)));

        // Runs through frames 1 to 19: after 19 the counter reaches 20 and goes back to 1.
        if (++v._loadingCircleFrm >= View::_loadingCircleFrmTotal)
            v._loadingCircleFrm = 1;
        for (auto& row : v.rows)
            if (row.circle && row.circle->visible() && row.mc->visible())
                row.circle->gotoAndStop(v._loadingCircleFrm);

        auto stage = v.stage.lock();
        const int mouseY = stage ? int(std::floor(stage->mouseY())) : v._mYLast;
        if (v._press) {
            // Moving the mouse up gives a positive speed, so the list follows it up.
            v._speedY = v._mYLast - mouseY;
            v._mYLast = mouseY;
            if (std::abs(v._speedY) > std::abs(v._speedYMax))
                v._speedYMax = v._speedY;
        } else {
            v._speedY *= 0.9;
            // The first frame after release takes the remembered speed instead of the last one, so
            // a short slowdown before letting go does not kill the glide. Drag speeds of 40 and
            // then 10 leave 40 / 2 / 2 = 10 to glide with, then 9, 8.1 and so on until below 1.
            if (v._pressLast)
                v._speedY = v._speedYMax;
        }
        v._speedYMax /= 2;
        // Up to 3 pixels in a frame still counts as a tap, which allows for a slightly unsteady
        // finger.
        if (v._press && std::abs(v._speedY) > 3)
            v._scrolling = true;
        v._pressLast = v._press;

        if (std::abs(v._speedY) < 1)
            return;
        const double sign = v._speedY < 0 ? -1 : 1;
        // Split into steps of at most one row height, because move recycles at most one pair of
        // rows per call. A speed of 300 becomes 128, 128 and 44.
        const int whole = int(std::abs(v._speedY) / View::BTN_H);
        for (int i = 0; i < whole; ++i)
            move(sign * View::BTN_H);
        const double rest = std::trunc(std::fmod(std::abs(v._speedY), View::BTN_H)) * sign;
        if (rest != 0)
            move(rest);
    }

    // d > 0 carries the list up. Rows move two at a time between the ends of the pool.
    void move(double d)
    {
        auto& v = view;
        constexpr double H = View::BTN_H;
        const int count = n();
        // The container's y with the last entry at the bottom: 20 entries give 128 x -11 + 75 =
        // -1333.
        const double endY = H * (9 - count) + View::BTN_BORDER_OFFSET;
        v._cont->setY(v._cont->y() - d);
        v._shiftY -= d;
        // Up to 11 entries fit the pool, so no row is recycled and the end is held here. With 5
        // entries endY is 587, below the start at 384; _shiftY becomes 459, and the top check
        // further down puts the list back at 384, so it does not scroll.
        if (count <= View::_btnH && v._shiftY < H * (8 - count) + View::BTN_BORDER_OFFSET) {
            v._shiftY = H * (8 - count) + View::BTN_BORDER_OFFSET;
            v._cont->setY(endY);
        }
        if (v._shiftY < -256) {
            if (View::_btnH + v._glbTop >= count) {
                if (v._cont->y() < endY)
                    v._cont->setY(endY);
                // Recomputed from the container's y to keep the two in step after the y was
                // clamped.
                v._shiftY = v._cont->y() - H + H * v._glbTop;
            } else {
                // With 20 entries, moving up 513 from the start takes _shiftY from 256 to -257.
                // Rows 0 and 1 go from y 0 and 128 to 1408 and 1536 and show entries 11 and 12;
                // _glbTop becomes 2 and _shiftY -1.
                for (int k = 0; k < 2; ++k) {
                    ++v._glbTop;
                    std::rotate(v._arrBtn.begin(), v._arrBtn.begin() + 1, v._arrBtn.end());
                    auto& row = v.rows[std::size_t(v._arrBtn.back())];
                    row.mc->setY(row.mc->y() + H * View::_btnH);
                    row.inx = v._glbTop + 10;
                    drawRow(row);
                }
                v._shiftY += 256;
            }
        }
        if (v._shiftY > 256) {
            if (v._glbTop <= 0) {
                v._cont->setY(View::kStartY);
                v._shiftY = View::kStartY - H;
            } else {
                // The mirror of the step above: the lowest row goes to the top and takes the new
                // first index. _arrBtn must be rotated before its front is read, or the wrong row
                // would move.
                for (int k = 0; k < 2 && v._glbTop > 0; ++k) {
                    --v._glbTop;
                    std::rotate(v._arrBtn.rbegin(), v._arrBtn.rbegin() + 1, v._arrBtn.rend());
                    auto& row = v.rows[std::size_t(v._arrBtn.front())];
                    row.mc->setY(row.mc->y() - H * View::_btnH);
                    row.inx = v._glbTop;
                    drawRow(row);
                }
                v._shiftY -= 256;
            }
        }
    }

    void clearMotion()
    {
        auto& v = view;
        v._speedY = v._speedYMax = 0;
        v._press = v._pressLast = v._scrolling = false;
        v._scrollSpeedEnterFrame = 0;
    }

    void show(rt::DisplayObjectContainer* clip)
    {
        auto* stage = clip ? clip->stage() : nullptr;
        if (!stage) {
            rt::log("[OmbRix] the more-games list needs a clip on the stage");
            return;
        }
        auto& v = view;
        // Held weakly, so the panel does not keep the stage alive; frameTick and stagePressed cope
        // with its absence.
        v.stage = stage->weakAs<rt::Stage>();
        open = true;
        v._mc->setVisible(true);
        v._mc->setX(0);
        LocOMBRIX::INS().loadCookiesOrUseOSlangOrSetDefault();
        v._mc->setScaleX(stage->stageWidth() / double(kDesignWidth));
        v._mc->setScaleY(stage->stageHeight() / double(kDesignHeight));
        stage->addChild(v._mc);
        clearMotion();
        auto weak = weak_from_this();
        // Assigning the handles again on a repeated show replaces the earlier listeners instead of
        // adding to them.
        v.stageDown = stage->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->stagePressed();
        });
        v.stageUp = stage->listen(rt::MouseEvent::MOUSE_UP, [weak](rt::Event&) {
            if (auto self = weak.lock()) {
                self->view._scrollSpeedEnterFrame = 0;
                self->view._press = false;
                self->view._scrolling = false;
            }
        });
    }

    void stagePressed()
    {
        auto& v = view;
        if (v._press)
            return;
        auto stage = v.stage.lock();
        v._press = true;
        // The drag starts from the pointer's present position, so the first frame does not jump by
        // the distance from an older press. Clearing _speedYMax likewise keeps an earlier fling
        // out of this one.
        v._mYLast = stage ? int(std::floor(stage->mouseY())) : 0;
        v._speedYMax = 0;
    }

    void takeDown()
    {
        auto& v = view;
        if (v.stage.expired() && !v._mc->parent())
            return;
        v._mc->setX(kHiddenX);
        v._mc->setVisible(false);
        if (auto* p = v._mc->parent())
            (void)p->removeChild(v._mc.get());
        // The stage outlives the panel's showing, so its listeners are dropped here; clearing the
        // motion keeps an old glide from resuming at the next show.
        v.stageDown.reset();
        v.stageUp.reset();
        clearMotion();
    }

    bool dismiss()
    {
        const bool wasOpen = open;
        // Sent while open is still true and before takeDown, so listeners run with the panel still
        // up. A call while closed sends nothing and returns false.
        if (wasOpen)
            OmbRix::DISPACHER().dispatch(OmbRix::MORE_APPS_DISMISSED);
        open = false;
        takeDown();
        return wasOpen;
    }
};

MoreGamesApp::MoreGamesApp(std::string gameKey, ClickFn sendClickFun)
    : m(std::make_shared<Impl>(std::move(gameKey), std::move(sendClickFun)))
{
    // Done here and not in Impl's constructor, because weak_from_this yields nothing until the
    // shared pointer exists. The rows are built before the stored list is read, so icon loads find
    // them ready to redraw.
    m->makeView();
    m->readStoredList();
    m->redrawAll();
    // Icons have a frame sprite of their own, so their countdown does not depend on the panel
    // being on the stage, as frameTick does.
    m->_iconLoader = rt::make<rt::Sprite>();
    m->iconFrame = m->_iconLoader->listen(rt::Event::ENTER_FRAME, [weak = std::weak_ptr<Impl>(m)](rt::Event&) {
        if (auto self = weak.lock())
            self->iconTick();
    });
}

MoreGamesApp::~MoreGamesApp()
{
    // The parent may hold the panel too, so it is taken off explicitly. No dismissed event is sent
    // on this path.
    if (auto* p = m->view._mc->parent())
        (void)p->removeChild(m->view._mc.get());
}

void MoreGamesApp::newGamesListFromServer(const rt::Value& list) { m->newList(list); }

void MoreGamesApp::show(rt::DisplayObjectContainer* clip) { m->show(clip); }

bool MoreGamesApp::hide() { return m->dismiss(); }

bool MoreGamesApp::isOpen() const { return m->open; }

// A live reference, not a snapshot: a later server list may add keys to it.
const std::vector<std::string>& MoreGamesApp::keys() const { return m->_viewList; }

// The record belongs to the map, so the pointer holds until a server list replaces that game or
// this object goes. An index outside the list gives null.
const GameInfo* MoreGamesApp::getGameInfo(int inx) const { return m->recordAt(inx).get(); }

const utils::CacheFolder& MoreGamesApp::cache() const { return m->cache; }

rt::MovieClip* MoreGamesApp::panel() const { return m->view._mc.get(); }

double MoreGamesApp::listY() const { return m->view._cont->y(); }

int MoreGamesApp::firstIndex() const { return m->view._glbTop; }

int MoreGamesApp::queuedIcons() const { return int(m->_iconLoaderNeedArr.size()); }

} // namespace com::ombrix
