#pragma once
// The language chooser: the face (designer symbol LocComboBoxMc: frame 1 closed, frame 2 open,
// children `flag` and `txt`) shows the chosen language; while the pointer is over it a grid of
// language buttons (LocBtnMc) fades in above it, growing upward 23 units per row.
// LanguagesComboBox_33 is the host clip the designer places to show the root's chooser.
#include "game/localization/LocLanguage.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace localization {

class LocalizationBase;

// One language button: frame 1 normal, frame 2 highlighted; children `txt` (the language's
// name), `msk` (takes the taps) and `flag`.
class LocBtnMc : public rt::MovieClip {
public:
    static constexpr const char* kSymbol = "LocBtnMc";
    LocLanguagePtr lang;
};

class McComboBox : public rt::MovieClip {
public:
    static constexpr const char* kSymbol = "LocComboBoxMc";
    using ChangeLang = std::function<void(const LocLanguagePtr&)>;

    McComboBox(LocalizationBase* loc, ChangeLang eventChangeLang, int flagColumnNum, std::string alignment);
    void afterCreate() override;

    // Makes, fits and places the button of a row.
    void addLang(const LocLanguagePtr& lang);
    // Shows a row as the chosen one on the face.
    void redrawChosenLang(const LocLanguagePtr& lang);
    // The owner is going: no more calls into it.
    void detach();

    rt::Sprite& selectPopUp() { return *_selectPopUp; }
    const std::vector<std::shared_ptr<LocBtnMc>>& buttons() const { return _arrBtn; }
    bool isPointerOver() const { return _selectPopUpShow; }

private:
    void everyFrame();
    void startFrames();
    void choose(const LocLanguagePtr& lang);

    LocalizationBase* _loc;
    ChangeLang _eventChangeLang;
    int _flagColumnNum;
    std::string _alignment;
    std::shared_ptr<rt::Sprite> _selectPopUp;
    bool _selectPopUpShow = false;
    std::vector<std::shared_ptr<LocBtnMc>> _arrBtn;
    std::vector<rt::ListenerHandle> m_handles;
    rt::ListenerHandle m_enterFrame;
};

class LanguagesComboBox_33 : public rt::MovieClip {
public:
    void afterCreate() override;

private:
    void frame1();
};

} // namespace localization
