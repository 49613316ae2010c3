#include "game/com/ombrix/MoreGamesApp.h"

#include "game/com/ombrix/OmbRix.h"
#include "runtime/core/Log.h"

namespace com::ombrix {

MoreGamesApp::MoreGamesApp(std::string gameKey, ClickFn sendClickFun)
    : m_gameKey(std::move(gameKey)), m_click(std::move(sendClickFun)), m_cache(FOLDER)
{
}

MoreGamesApp::~MoreGamesApp() = default;

void MoreGamesApp::newGamesListFromServer(const rt::Value& list)
{
    (void)list;
}

void MoreGamesApp::show(rt::DisplayObjectContainer*) { m_open = true; }

bool MoreGamesApp::hide()
{
    if (!m_open)
        return false;
    m_open = false;
    OmbRix::DISPACHER().dispatch(OmbRix::MORE_APPS_DISMISSED);
    return true;
}

} // namespace com::ombrix
