#pragma once
// A button element ("btn"): a background picture with a caption text over it.
#include "game/com/privacy/VumEf.h"

namespace com::privacy {

class VumPicture;
class VumText;

class VumButton : public VumEf {
public:
    static constexpr int DFL_SIZE = 36;   // The caption's text size.
    static constexpr int adt = 10;        // Added to the text size for the caption's height.

    std::string className() const override { return "VumButton"; }
    void afterCreate() override;

    VumPicture* bg() const { return m_bg.get(); }
    VumText* txt() const { return m_txt.get(); }
    // The caption's size; its height becomes size + adt and it is re-centred on the background.
    void setTextSize(int size);

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    bool takesPresses() const override { return true; }

private:
    std::shared_ptr<VumPicture> m_bg;
    std::shared_ptr<VumText> m_txt;
};

} // namespace com::privacy
