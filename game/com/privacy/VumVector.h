#pragma once
// A vector background element ("vec"): a new library clip per defPic, with size, scale, tint.
#include "game/com/privacy/VumEf.h"
#include "game/com/privacy/VumPicture.h"

namespace com::privacy {

class VumVector : public VumEf {
public:
    std::string className() const override { return "VumVector"; }

    void setDefPic(const std::string& name);
    rt::MovieClip* mc() const { return m_mc.get(); }

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    bool takesPresses() const override { return true; }

private:
    void applySize();

    std::shared_ptr<rt::MovieClip> m_mc;
    VumPicture::Look m_look;
};

} // namespace com::privacy
