/*
 * Starts an image load and, when it completes, puts the picture as a smoothed, resized bitmap into
 * the given clip. The loader and its listeners are held by the object, while the callback holds
 * the clip, loader and icon weakly, so a clip that has gone away by then simply gets no picture.
 */
#include "game/com/ombrix/utils/LoadThumb.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/construct/Frame1.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/ImageLoader.h"

namespace com::ombrix::utils {

void LoadThumb::load(const std::string& address, rt::DisplayObjectContainer* clip, bool background, bool horizontal,
                     double size, std::weak_ptr<construct::Frame1> icon)
{
    rt::log("[Ombrix] Load Thum Url in LoadThumb , url : " + address);
    if (OmbRix::ombrixURL().empty() || !clip)
        return;
    m_loader = rt::ImageLoader::create();
    std::weak_ptr<rt::DisplayObject> target = clip->weakAs<rt::DisplayObject>();
    // A strong pointer here would make the loader own a listener that owns the loader, and neither
    // would be freed.
    std::weak_ptr<rt::ImageLoader> weakLoader = m_loader;
    auto done = std::make_shared<rt::ListenerHandle>(m_loader->listen(
        rt::Event::COMPLETE, [target, weakLoader, background, horizontal, size, icon](rt::Event&) {
            auto loader = weakLoader.lock();
            auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(target.lock());
            if (!loader || !holder || !loader->pixels())
                return;
            if (auto i = icon.lock())
                OmbRix::iconLoadedUpdBanner(*i);
            auto bitmap = rt::make<rt::Bitmap>(std::make_shared<rt::BitmapData>(*loader->pixels()), true);
            bitmap->setSmoothing(true);
            if (background) {
                bitmap->setWidth(horizontal ? 780 : 300);
                bitmap->setHeight(horizontal ? 300 : 780);
            } else {
                // A live icon's own size wins over the size argument, and it is read after
                // iconLoadedUpdBanner has run.
                const double side = icon.lock() ? icon.lock()->size() : size;
                bitmap->setWidth(side);
                bitmap->setHeight(side);
            }
            holder->addChild(bitmap);
        }));
    auto failed = std::make_shared<rt::ListenerHandle>(m_loader->listen(rt::Event::IO_ERROR, [](rt::Event& e) {
        const auto* error = dynamic_cast<rt::ErrorEvent*>(&e);
        rt::log("Error: " + (error ? error->text : std::string("load failed")));
    }));
    m_listeners = {done, failed};
    // Started last, so that both listeners are in place before any result can arrive.
    m_loader->load({.url = address});
}

} // namespace com::ombrix::utils
