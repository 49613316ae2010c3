/*
 * Runs the language chooser: a face showing the current language and a pop-up grid with a button
 * per language. Pointer events only set a flag; the frame listener reads it and moves the pop-up's
 * alpha, visibility and the face's frame towards it. A click on a button goes through choose to
 * the owner's callback, while redrawChosenLang is the separate call that updates the face. The
 * host clip at the end fetches the ready chooser from the root's dictionary and adds it as its
 * child.
 */
#include "game/localization/McComboBox.h"

#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "game/localization/TextCase.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

#include <algorithm>

namespace localization {

RT_REGISTER_CLASS(LocBtnMc, LocBtnMc::kSymbol);
RT_REGISTER_CLASS(LanguagesComboBox_33, "LanguagesComboBox_33");

// At least one column is kept, since addLang divides by this number.
McComboBox::McComboBox(LocalizationBase* loc, ChangeLang eventChangeLang, int flagColumnNum, std::string alignment)
    : _loc(loc), _eventChangeLang(std::move(eventChangeLang)), _flagColumnNum(std::max(1, flagColumnNum)),
      _alignment(std::move(alignment))
{
}

void McComboBox::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    _selectPopUp = rt::make<rt::Sprite>();
    _selectPopUp->setAlpha(0);
    addChild(_selectPopUp);
    // Wraps a plain action as a listener holding only a weak reference, so the handles stored in
    // this object do not keep it alive.
    auto on = [weak = weakAs<McComboBox>()](void (*act)(McComboBox&)) {
        return [weak, act](rt::Event&) {
            if (auto self = weak.lock())
                act(*self);
        };
    };
    m_handles.push_back(listen(rt::MouseEvent::ROLL_OVER, on([](McComboBox& c) { c._selectPopUpShow = true; })));
    m_handles.push_back(listen(rt::MouseEvent::ROLL_OUT, on([](McComboBox& c) { c._selectPopUpShow = false; })));
    // A pick closes the grid with the pointer still over the chooser, where no roll-over
    // comes: the next press opens it again.
    m_handles.push_back(listen(rt::MouseEvent::MOUSE_DOWN, on([](McComboBox& c) { c._selectPopUpShow = true; })));
    m_handles.push_back(listen(rt::Event::ADDED_TO_STAGE, on([](McComboBox& c) { c.startFrames(); })));
    m_handles.push_back(listen(rt::Event::REMOVED_FROM_STAGE, on([](McComboBox& c) { c.m_enterFrame.reset(); })));
    startFrames();
}

// Called from both afterCreate and ADDED_TO_STAGE; the check keeps a listener that is already
// running from being replaced.
void McComboBox::startFrames()
{
    if (!m_enterFrame.isActive())
        m_enterFrame = listen(rt::Event::ENTER_FRAME, [weak = weakAs<McComboBox>()](rt::Event&) {
            if (auto self = weak.lock())
                self->everyFrame();
        });
}

// After this, clicks still close the grid but change no language, and names are no longer written
// or fitted.
void McComboBox::detach()
{
    _loc = nullptr;
    _eventChangeLang = nullptr;
}

void McComboBox::everyFrame()
{
    // Opens in two frames, closes in two and hides on the third.
    if (!visible() || !parent())
        return;
    if (_selectPopUpShow) {
        _selectPopUp->setVisible(true);
        // From 0 the alpha goes to 0.5, then 1, and stays there while the flag is set.
        if (_selectPopUp->alpha() < 1)
            _selectPopUp->setAlpha(_selectPopUp->alpha() + 0.5);
    } else if (_selectPopUp->alpha() > 0) {
        _selectPopUp->setAlpha(_selectPopUp->alpha() - 0.5);
    } else if (_selectPopUp->visible()) {
        _selectPopUp->setVisible(false);
    }
    // The face follows visibility, not the flag, so it stays on its open frame until the fade has
    // ended.
    gotoAndStop(_selectPopUp->visible() ? 2 : 1);
}

void McComboBox::addLang(const LocLanguagePtr& lang)
{
    rt::Library* library = rt::services().library;
    std::shared_ptr<LocBtnMc> btn = library ? library->createAs<LocBtnMc>(LocBtnMc::kSymbol) : nullptr;
    // Without the library symbol a bare button is used; the child lookups below then find nothing
    // and are skipped, but it still takes its place in the grid.
    if (!btn)
        btn = rt::make<LocBtnMc>();
    btn->stop();
    btn->lang = lang;
    if (auto* txt = btn->childAs<rt::TextField>("txt"); txt && _loc)
        _loc->writeInArea(*txt, lang->long_, 1, 12);

    if (auto* msk = btn->getChildByName("msk")) {
        const auto weakBtn = btn->weakAs<LocBtnMc>();
        // The language change may drop the last owner of this chooser: hold it through the call.
        m_handles.push_back(msk->listen(rt::MouseEvent::CLICK, [weak = weakAs<McComboBox>(), weakBtn](rt::Event&) {
            auto self = weak.lock();
            if (auto b = weakBtn.lock(); self && b)
                self->choose(b->lang);
        }));
        m_handles.push_back(msk->listen(rt::MouseEvent::MOUSE_OVER, [weakBtn](rt::Event&) {
            if (auto b = weakBtn.lock(); b && b->currentFrame() != 2)
                b->gotoAndStop(2);
        }));
        m_handles.push_back(msk->listen(rt::MouseEvent::MOUSE_OUT, [weakBtn](rt::Event&) {
            if (auto b = weakBtn.lock(); b && b->currentFrame() != 1)
                b->gotoAndStop(1);
        }));
    }

    if (auto* flag = btn->childAs<rt::MovieClip>("flag")) {
        if (flag->hasLabel(lang->iconLabel)) {
            flag->gotoAndStop(lang->iconLabel);
        } else {
            flag->gotoAndStop("gg");
            rt::log("!!!ERROR!!! flag frame is absent: " + lang->iconLabel);
        }
    }

    _arrBtn.push_back(btn);
    // Buttons fill rows from the left, and each later row sits higher. With 2 columns, the fourth
    // button (i = 3) gets row 1, column 1 and y = -26 - 23 = -49. If w is 70, centring gives x =
    // (150 - 140) / 2 + 70 = 75; otherwise x is 70.
    const int i = int(_arrBtn.size()) - 1;
    const int n = _flagColumnNum;
    const int row = i / n;
    const int column = i - n * row;
    const int w = int(btn->width());
    const double x = _alignment == LocalizationBase::MENU_ALIGNMENT_CENTER ? (150.0 - n * w) / 2 + column * w
                                                                           : double(column * w);
    btn->setX(x);
    btn->setY(-26 - row * 23);
    // Inserting at index 0 puts each new button behind the earlier ones.
    _selectPopUp->addChildAt(btn, 0);
}

void McComboBox::choose(const LocLanguagePtr& lang)
{
    // The change may refit this very button; the grid then closes at once, without the fade.
    if (_eventChangeLang)
        _eventChangeLang(lang);
    // Clearing the flag as well keeps the next frame from opening the grid again.
    _selectPopUp->setAlpha(0);
    _selectPopUp->setVisible(false);
    _selectPopUpShow = false;
}

void McComboBox::redrawChosenLang(const LocLanguagePtr& lang)
{
    // An unknown label leaves the flag on its present frame, unlike in addLang, which falls back
    // to "gg".
    if (auto* flag = childAs<rt::MovieClip>("flag"); flag && flag->hasLabel(lang->iconLabel))
        flag->gotoAndStop(lang->iconLabel);
    if (auto* txt = childAs<rt::TextField>("txt")) {
        txt->setY(0);
        // The row's code goes along so that a Turkish name gets its own capital i.
        if (_loc)
            _loc->writeInArea(*txt, toUpperCase(lang->long_, lang->short_), 1, 20);
    }
}

void LanguagesComboBox_33::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [weak = weakAs<LanguagesComboBox_33>()] {
        if (auto self = weak.lock())
            self->frame1();
    });
}

void LanguagesComboBox_33::frame1()
{
    stop();
    // Running the frame again keeps a chooser that is already here. Otherwise all children are
    // removed first, even when the root then turns out to have no chooser to add.
    for (const auto& child : children())
        if (std::dynamic_pointer_cast<McComboBox>(child))
            return;
    removeChildren();
    if (auto loc = rootLoc(root()))
        if (auto chooser = loc->mcComboBox())
            addChild(chooser);
}

} // namespace localization
