#include "game/boot/BootUp.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "runtime/core/Event.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/display/TextField.h"

#include <stdexcept>

namespace boot {
namespace {

std::shared_ptr<BootUp>& slot()
{
    static auto* s = new std::shared_ptr<BootUp>;
    return *s;
}

constexpr int kDefaultSettleFrames = 10;

} // namespace

std::shared_ptr<BootUp> BootUp::init()
{
    auto& s = slot();
    if (!s)
        s = rt::make<BootUp>(Pass{});
    return s;
}

BootUp& BootUp::instance()
{
    if (!slot())
        throw std::logic_error("Call init method first");
    return *slot();
}

bool BootUp::hasInstance() { return slot() != nullptr; }

void BootUp::resetForTests() { slot().reset(); }

BootUp::BootUp(Pass)
{
    setName("bootUp");
}

BootUp::~BootUp() = default;

void BootUp::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [weak = weakAs<BootUp>()] {
        if (auto self = weak.lock())
            self->begin();
    });
}

void BootUp::begin()
{
    if (m_started)
        return;
    m_started = true;
    stop();
    const auto* settings = rt::services().settings;
    m_framesLeft = settings ? settings->getInt("boot.settleFrames", kDefaultSettleFrames) : kDefaultSettleFrames;
    m_frames = listen(rt::Event::ENTER_FRAME, [weak = weakAs<BootUp>()](rt::Event&) {
        if (auto self = weak.lock())
            self->countFrame();
    });
}

void BootUp::countFrame()
{
    if (--m_framesLeft > 0)
        return;
    m_frames.reset();
    startApp();
}

// Settled: the preloader panel shows its progress look again with its texts, the promotion
// library gets the installed-games scan, and the event goes out.
void BootUp::startApp()
{
    if (auto* root = dynamic_cast<rt::DisplayObjectContainer*>(parent())) {
        if (auto* bar = root->childAs<rt::MovieClip>("bar_content")) {
            bar->setVisible(true);
            bar->gotoAndStop(1);
            if (const auto locTx = localization::rootLocTx(root)) {
                using K = localization::LocalizationGAMETITLE;
                locTx(bar->childAs<rt::TextField>("loading"), K::IDS_TR_LOADING, 1, true, "caseUp", true);
                locTx(bar->childAs<rt::TextField>("wait"), K::IDS_TR_PLEASE_WAIT, 1, true, "caseNo", true);
            }
        }
    }
    com::ombrix::OmbRix::scanInstalledGames({}, {});
    dispatch(CONSENT_ACQUIRE);
    m_isInit = true;
}

} // namespace boot
