#pragma once
// A banner icon: the game's picture in `thumb`; a release on it reports the click, posts the
// click form and opens the game's store page. `Background`: a version-1 banner background in
// its 780 x 300 (or 300 x 780) design box.
#include "game/com/ombrix/utils/LoadThumb.h"
#include "runtime/display/Sprite.h"

#include <string>

namespace com::ombrix::construct {

class Frame1 final : public rt::Sprite {
public:
    Frame1(std::string gameId, std::string icon, std::optional<std::string> deviceId, std::string campaignId,
           std::string market, int masterId, double size);
    void afterCreate() override;
    std::string className() const override { return "Frame1"; }

    const std::string& game_id() const { return _game_id; }
    const std::string& campaign_id() const { return _campaign_id; }
    // The side of the picture; a picture already there is resized.
    void setSize(double size);
    double size() const { return _size; }
    rt::Sprite* thumb() const { return m_thumb.get(); }

private:
    void onRelease();

    std::string _game_id, _icon, _campaign_id, _market;
    int _master_id = 0;
    double _size = 140;
    std::shared_ptr<rt::Sprite> m_thumb;
    utils::LoadThumb m_load;
    rt::ListenerHandle m_release;
};

class Background final : public rt::Sprite {
public:
    Background(std::string type, std::string pictureName);
    void afterCreate() override;
    std::string className() const override { return "Background"; }

private:
    bool m_horizontal;
    std::string m_picture;
    std::shared_ptr<rt::Sprite> m_holder;
    utils::LoadThumb m_load;
};

} // namespace com::ombrix::construct
