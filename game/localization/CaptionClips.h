#pragma once
// Caption clips: designer clips with one text field that their frame scripts fill with a
// key's text through the root's locTx (upper case, recorded at the first fill, centred), and
// for most buttons a button look. The members are registered under their symbol class names.
#include "runtime/display/MovieClip.h"

#include <functional>
#include <string>
#include <vector>

namespace localization {

enum class RootThrough { OwnRoot, StoryController };

struct CaptionFrame {
    int frame = 1;             // From 1.
    const char* key = nullptr; // Null: the frame fills nothing.
    bool stops = false;
};

struct CaptionSpec {
    const char* field = "txt";
    int lines = 2;
    RootThrough root = RootThrough::OwnRoot;
    bool button = false;
    std::vector<CaptionFrame> frames;
};

class CaptionClip : public rt::MovieClip {
public:
    explicit CaptionClip(CaptionSpec spec) : m_spec(std::move(spec)) {}
    void afterCreate() override;

    const CaptionSpec& spec() const { return m_spec; }

    // The root of the story mode's controller; the story mode sets it once its controller
    // exists. Until then members that reach the root through it fill nothing.
    static void setStoryControllerRoot(std::function<rt::DisplayObject*()> finder);

protected:
    // Stops if the frame says so, fills its key and, after a fill, puts on the button look.
    virtual void runFrame(const CaptionFrame& frame);
    // False when the root or its locTx cannot be reached.
    bool fill(const char* key, int lines);
    void makeButton();
    rt::DisplayObject* captionRoot() const;

private:
    CaptionSpec m_spec;
};

// Praise with the chosen chef: frame 1 also shows `charMc` at the frame of DataVo.charSelect.
class Symbol55copy_614 : public CaptionClip {
public:
    Symbol55copy_614();

protected:
    void runFrame(const CaptionFrame& frame) override;
};

// Stops on frame 1 and fills TAP (20 lines) a moment later, once the frame is set up.
class copiebase_button_back_round522copy4_682 : public CaptionClip {
public:
    copiebase_button_back_round522copy4_682();
    void hdd();

protected:
    void runFrame(const CaptionFrame& frame) override;
};

// The more-games link: every press on it calls the root's "btnLinkHandler"
// (std::function<void(rt::Event*)>), taken from the story controller's root.
class morebtn_300 : public CaptionClip {
public:
    morebtn_300();
    void afterCreate() override;

private:
    rt::ListenerHandle m_press;
};

} // namespace localization
