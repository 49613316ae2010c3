#pragma once
// The last frame of the photo container: the decorated meal again; after the start button a
// follower sticks to the pointer, a press eats each burger (emptying its cup), the first
// layer's item goes bite by bite or in one sip, and the win effect ends it.
#include "game/modes/photo/PhotoStage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace photo {

class EatingStage : public PhotoStage {
public:
    ~EatingStage() override;

    void distory() override;

    // Applies [name, frame] pairs to the children of those names; unknown names are skipped.
    void onShowServer(const std::vector<std::pair<std::string, int>>& pairs);
    void on5();
    void onC(const std::string& burger);
    void onChange1(const std::string& burger);
    void on56();
    void hewan();
    void checkWin();
    void showGe();

    int cur = 0, tot = 0, curFrame = 0;
    std::weak_ptr<rt::MovieClip> curMC;
    std::weak_ptr<rt::MovieClip> gensuiMC;
    std::uint32_t timeID = 0;

    bool ended() const { return m_ended; }
    bool isSipping() const { return m_sipping; }

protected:
    EngineOptions engineOptions() const override { return {}; }
    void scripts() override;

private:
    void frame1();
    void frame2();
    void later(std::int64_t ms, void (EatingStage::*step)());

    rt::ListenerHandle m_start, m_item, m_burger[2];
    bool m_ended = false, m_won = false, m_sipping = false;
};

} // namespace photo
