#pragma once
// What the age keypad and the age buttons share: an entry of at most two characters shown in
// `txt_age`, read as `yearUser`, valid (`correctValue` 1) from 1 to 99. The look is built when
// the element is put on the stage.
#include "game/com/privacy/VumEf.h"

#include <vector>

namespace com::privacy {

class VumAgeEntry : public VumEf {
public:
    void afterCreate() override;

    int yearUser = 0;
    int correctValue = 0;
    int ageAdult = 18;
    const std::string& entry() const { return m_entry; }
    rt::MovieClip* mc() const { return m_mc.get(); }

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    explicit VumAgeEntry(const char* clipName) : m_clipName(clipName) {}
    bool takesPresses() const override { return true; }
    virtual void setUp() = 0;
    virtual void backspace() = 0;
    // How the entry shows in txt_age.
    virtual std::string shown() const { return m_entry; }
    void refresh();
    // Caption and press handler of one button; the handler gets the button.
    void wire(rt::DisplayObjectContainer& button, const std::string& caption,
              std::function<void(VumAgeEntry&, rt::DisplayObjectContainer&)> onPress);
    void wireBackspace();

    std::string m_entry;
    std::shared_ptr<rt::MovieClip> m_mc;

private:
    const char* m_clipName;
    bool m_setUp = false;
    rt::ListenerHandle m_added;
    std::vector<rt::ListenerHandle> m_buttons;
};

} // namespace com::privacy
