#pragma once
// The level map (frame 2 of the level shop's main clip, made anew at each entry): sixteen level
// buttons `a1` to `a16` showing each level's state from the reached-level list; a tap on an
// open level makes it current and sends the main clip to the play screen.
#include "game/steps1/LevelPlayScreen.h"
#include "runtime/display/MovieClip.h"

#include <string>
#include <vector>

namespace steps1 {

class LevelMap : public rt::MovieClip, public IDistory {
public:
    void afterCreate() override;
    void distory() override;

    rt::MovieClip* paren() const { return dynamic_cast<rt::MovieClip*>(parent()); }
    const std::vector<std::string>& btnArr() const { return m_btnArr; }

private:
    void setUp();
    void onDown(const std::string& name);
    void updateFor();

    std::vector<std::string> m_btnArr;
    std::vector<rt::ListenerHandle> m_presses;
};

} // namespace steps1
