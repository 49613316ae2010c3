#pragma once
// The no-network dialog's presenter. Every user makes a new presenter (which becomes
// NNetwork::INS) before showDialog(), so repeated failures stack dialogs; each dialog
// closes by a press on its own close or OK button. A presenter lives until its dialog closes.
#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {
class DisplayObjectContainer;
class Stage;
} // namespace rt

namespace com::nnetwork {

class NNetwork;

// The designer's dialog `NNetworkDialogMc` with `closeBtn`, `okBtn` (its `ok_label`) and
// `text_label`; named "nnetworkDialog" on the stage.
class NNetworkDialog final : public rt::MovieClip {
public:
    void afterCreate() override;
    std::string className() const override { return "NNetworkDialog"; }
    void setPresenter(std::weak_ptr<NNetwork> presenter) { m_presenter = std::move(presenter); }

private:
    std::weak_ptr<NNetwork> m_presenter;
    std::vector<rt::ListenerHandle> m_presses;
};

class NNetwork {
public:
    static inline std::shared_ptr<NNetwork> INS;

    // Makes a presenter with a new dialog and makes it NNetwork::INS.
    static NNetwork& create(rt::DisplayObjectContainer* container);
    explicit NNetwork(rt::DisplayObjectContainer* container);
    ~NNetwork();

    // Centres the dialog on the stage and puts it on top of the container's children.
    void showDialog();
    // Takes this presenter's dialog off the screen.
    void closeDialog();
    rt::DisplayObject* dialog() const { return m_dialog.get(); }

private:
    std::weak_ptr<rt::DisplayObject> _dsp;
    std::shared_ptr<rt::DisplayObject> m_dialog;
};

} // namespace com::nnetwork
