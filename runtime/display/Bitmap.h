#pragma once
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : m_data(std::move(data)), m_smoothing(smoothing) {}
    std::string className() const override { return "Bitmap"; }

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { m_data = std::move(data); touch(); }
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool v) { m_smoothing = v; touch(); }

    bool isInteractive() const override { return false; }
    Rectangle localBounds() const override { return m_data ? m_data->rect() : Rectangle{}; }

private:
    std::shared_ptr<BitmapData> m_data;
    bool m_smoothing;
};

} // namespace rt
