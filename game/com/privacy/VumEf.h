#pragma once
// The base element: the command strings of a script ("onStart" runs at once, "onPress" at each
// press on the element or a child, "onEf" every frame) and the flag `clicked`. The kind "ctrl"
// is a bare one: no look, no press.
#include "game/com/privacy/IPopupEnterFramable.h"
#include "game/com/privacy/IScriptTarget.h"
#include "runtime/display/MovieClip.h"

#include <string>

namespace com::privacy {

class VumEf : public rt::MovieClip, public IPopupEnterFramable, public IScriptTarget {
public:
    std::string className() const override { return "VumEf"; }
    void afterCreate() override;

    bool clicked() const { return m_clicked; }
    void setClicked(bool v) { m_clicked = v; }
    const std::string& onPress() const { return m_onPress; }
    void setOnPress(std::string commands) { m_onPress = std::move(commands); }
    const std::string& onEf() const override { return m_onEf; }
    void setOnEf(std::string commands) override { m_onEf = std::move(commands); }
    bool isDisposed() const { return m_disposed; }

    // Stops listening for presses.
    void dispose() override;

    // onStart, onPress, onEf, clicked, then the display properties.
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;
    bool opensInnerClips() const override { return true; }

protected:
    // What a kind does with a press before the press string runs (the inputs take it into
    // their state here).
    virtual void takePress(rt::Event&) {}
    // Whether presses are listened for; the bare kind takes none, the kinds with a look do.
    virtual bool takesPresses() const { return false; }

private:
    void pressed(rt::Event& event);

    bool m_clicked = false;
    bool m_disposed = false;
    std::string m_onPress, m_onEf;
    rt::ListenerHandle m_press;
};

} // namespace com::privacy
