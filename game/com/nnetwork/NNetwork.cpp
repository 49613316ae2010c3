/*
 * Puts up a centred dialog and keeps its presenter alive while it is open. create() builds the
 * presenter and its clip and links the two through a weak pointer, then showDialog() stores the
 * presenter in a shared list. A press on either button leads back to closeDialog(), which removes
 * the clip and the list entry.
 */
#include "game/com/nnetwork/NNetwork.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

#include <algorithm>
#include <vector>

namespace com::nnetwork {
namespace {

// Presenters whose dialog is up: they live until it closes.
std::vector<std::shared_ptr<NNetwork>>& live()
{
    // Allocated once and not deleted, so no presenter is destroyed through this list during
    // program exit.
    static auto* presenters = new std::vector<std::shared_ptr<NNetwork>>;
    return *presenters;
}

} // namespace

void NNetworkDialog::afterCreate()
{
    setName("nnetworkDialog");
    for (const char* name : {"closeBtn", "okBtn"})
        if (auto* button = getChildByName(name)) {
            if (auto* sprite = dynamic_cast<rt::Sprite*>(button)) {
                sprite->setButtonMode(true);
                sprite->setMouseChildren(false);
            }
            // The dialog owns this handle, so a shared pointer to the dialog in the closure would
            // form a cycle and keep it from being freed.
            m_presses.push_back(button->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<NNetworkDialog>()](rt::Event&) {
                auto self = weak.lock();
                if (!self)
                    return;
                rt::log("closeGui");
                // A dialog whose presenter is gone still closes by removing itself from its
                // parent.
                if (auto presenter = self->m_presenter.lock())
                    presenter->closeDialog();
                else if (auto* parent = self->parent())
                    (void)parent->removeChild(self.get());
            }));
        }
}

RT_REGISTER_CLASS(NNetworkDialog, "NNetworkDialogMc");

NNetwork& NNetwork::create(rt::DisplayObjectContainer* container)
{
    // Replacing INS releases the previous presenter unless live() still holds it for an open
    // dialog.
    INS = std::make_shared<NNetwork>(container);
    if (auto* dialog = dynamic_cast<NNetworkDialog*>(INS->m_dialog.get()))
        dialog->setPresenter(INS);
    return *INS;
}

NNetwork::NNetwork(rt::DisplayObjectContainer* container)
    : _dsp(container ? container->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{})
{
    auto* library = rt::services().library;
    m_dialog = library ? library->create("NNetworkDialogMc") : nullptr;
    if (!m_dialog)
        rt::log("[NNetwork] the dialog clip NNetworkDialogMc is missing");
}

NNetwork::~NNetwork() = default;

void NNetwork::showDialog()
{
    auto dsp = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(_dsp.lock());
    if (!dsp || !m_dialog)
        return;
    auto* stage = dsp->stage() ? dsp->stage() : rt::services().stage;
    const double stageWidth = stage ? stage->stageWidth() : 0;
    const double stageHeight = stage ? stage->stageHeight() : 0;
    // Half of the leftover space goes on each side: a stage 960 wide and a dialog 400 wide give x
    // = 280.
    m_dialog->setX((stageWidth - m_dialog->width()) / 2);
    m_dialog->setY((stageHeight - m_dialog->height()) / 2);
    rt::logf("[NNetwork] stage width {} dialog width {} x {}", stageWidth, m_dialog->width(), m_dialog->x());
    dsp->addChild(m_dialog);
    // The list needs a shared pointer, which INS supplies only while it is this presenter. The
    // search keeps a second call from adding it twice.
    if (INS && INS.get() == this && std::find(live().begin(), live().end(), INS) == live().end())
        live().push_back(INS);
}

void NNetwork::closeDialog()
{
    if (m_dialog && m_dialog->parent())
        (void)m_dialog->parent()->removeChild(m_dialog.get());
    auto& presenters = live();
    const auto it = std::find_if(presenters.begin(), presenters.end(), [this](const auto& p) { return p.get() == this; });
    if (it == presenters.end())
        return;
    const auto keep = *it;   // This presenter may go with it: nothing of it is touched after the erase.
    presenters.erase(it);
}

} // namespace com::nnetwork
