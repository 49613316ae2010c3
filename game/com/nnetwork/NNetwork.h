#pragma once
// The no-network dialog's presenter: the last one made is NNetwork::INS. Its dialog is a
// panel with a caption, a close button ("closeBtn") and an OK button ("okBtn"); either takes
// it off the stage.
#include <memory>

namespace rt {
class Sprite;
class Stage;
} // namespace rt

namespace com::nnetwork {

class NNetwork {
public:
    static inline std::shared_ptr<NNetwork> INS;

    // Makes a presenter with a new dialog and makes it NNetwork::INS.
    static NNetwork& create(rt::Stage* stage);
    explicit NNetwork(rt::Stage* stage);
    ~NNetwork();

    // Centres the dialog on the stage and puts it on top.
    void showDialog();
    rt::Sprite* dialog() const { return m_dialog.get(); }

private:
    std::weak_ptr<rt::Stage> m_stage;
    std::shared_ptr<rt::Sprite> m_dialog;
};

} // namespace com::nnetwork
