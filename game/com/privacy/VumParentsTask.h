#pragma once
// The parental gate ("prtask"): an arithmetic task with six answer buttons. `state` is -1
// before an answer, 1 solved, 2 after a wrong answer (a new task is shown), 3 failed.
#include "game/com/privacy/VumEf.h"

namespace com::privacy {

class VumParentsTask : public VumEf {
public:
    std::string className() const override { return "VumParentsTask"; }
    void afterCreate() override;

    int state = -1;
    int result = 0;
    int errorK = 0;
    int errorMax = 2;
    int version() const { return m_version; }
    // 1 or 2 selects that task; a new task is drawn either way.
    void setVersion(int version);
    rt::MovieClip* mc() const { return m_mc.get(); }

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    bool takesPresses() const override { return true; }

private:
    void newTask();
    void answer(rt::Event& event);

    std::shared_ptr<rt::MovieClip> m_mc;
    int m_version = 1;
    rt::ListenerHandle m_press;
};

} // namespace com::privacy
