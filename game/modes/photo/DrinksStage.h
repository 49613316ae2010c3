#pragma once
// Frame 6 of the photo container: beside the two burgers the player carries two drinks, one
// after the other, from a two-page list onto `hit` and stirs each with a rub. The drink
// numbers go to ToolMain.treeArr, first drink first.
//
// The stage has gestures of its own instead of the engine's drag, swipe and tap:
// 1. List drag (onlv2): a press on a drink item `a`k of the list arms the follower `gensui`
//    with frame k; the follower follows the pointer for the whole list drag. A release over
//    `hit` stores k and plays on; any other release empties the follower and waits again.
// 2. Rub (onl5): moves over `mca.aa` advance `mca` one frame each; the named cup clip shows
//    the progress (frame f x 100 / 30); "Tan" once at the end. The face is left alone.
#include "game/modes/photo/PhotoStage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace photo {

// The drink number of a list item's name: "a" followed by a whole number of at least 1.
std::optional<int> drinkNumber(std::string_view name);

class DrinksStage : public PhotoStage {
public:
    // Stops the stage and its clips; a list drag or rub still armed ends without a result.
    void distory() override;

    void onlv2();
    void onl5(const std::string& cup);

    int id1 = 1, id2 = 1;
    int curID = 0;
    std::weak_ptr<rt::MovieClip> m_list, gensuiMC, curMC;

    // For tests and the tree dump.
    bool listDragArmed() const { return m_listPress.isActive(); }
    bool carrying() const { return m_release.isActive(); }
    bool rubArmed() const { return m_rubMove.isActive(); }

protected:
    EngineOptions engineOptions() const override { return {}; }
    void scripts() override;

private:
    void frame1();
    void onListPress(rt::Event& e);
    void onRelease(rt::Event& e);
    void endListDrag();
    void releaseListDrag();
    void onRubMove(rt::Event& e);
    void showDrink(const char* cup);
    void showHints(bool carrying);

    rt::ListenerHandle m_listPress, m_release, m_rubMove;
    int m_pressed = 0;   // The drink pressed last, for a stage without a follower.
};

// The drinks list: page clip `mc` (frame 1 and 2), page buttons `btn1` and `btn2`. The list
// and its page clip are transparent as targets, and each drink item is hit as a whole.
class DrinksList : public rt::MovieClip {
public:
    void afterCreate() override;
    void showPage(int page);

private:
    void wire();
    void quietPage();
    rt::ListenerHandle m_page[2];
};

} // namespace photo
