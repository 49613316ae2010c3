#pragma once
// A picture element ("pic"): one of the named library bitmaps, with size, scale and tint.
#include "game/com/privacy/VumEf.h"

#include <functional>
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

    // The attributes both picture kinds share: color, remembered width and height (applied
    // through applySize), scale. False for other names.
    struct Look {
        std::optional<double> width, height;
        bool set(rt::DisplayObject& element, std::string_view name, const ConsentValue& value,
                 const std::function<void()>& applySize);
    };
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
    Look m_look;
};

} // namespace com::privacy
