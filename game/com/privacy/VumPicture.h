#pragma once
// A picture element ("pic"): one of the named library bitmaps, with size, scale and tint.
#include "game/com/privacy/VumEf.h"

#include <optional>

namespace rt {
class Bitmap;
}

namespace com::privacy {

class VumPicture : public VumEf {
public:
    std::string className() const override { return "VumPicture"; }
    void afterCreate() override;

    void setDefPic(const std::string& name);
    // "#RRGGBB", "0xRRGGBB" or decimal; a text that is no number tints black.
    void setColor(const std::string& text);
    static std::uint32_t colorOf(const std::string& text);
    rt::Bitmap* bmp() const { return m_bmp.get(); }

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    bool takesPresses() const override { return true; }

private:
    void applySize();

    std::shared_ptr<rt::Bitmap> m_bmp;
    std::optional<double> m_width, m_height;
};

} // namespace com::privacy
