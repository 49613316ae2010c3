/*
 * Shows a message with a highlighted link and an agree button along the stage's bottom edge,
 * shrinking both texts until they fit. create makes the bar, afterCreate hooks up whichever named
 * parts exist, and showOn lays them out each time the bar is shown. A click on the link opens the
 * PrivacyPolicy window and requests the link's address; a click on the button records the
 * agreement and has PrivacyPolicy hide the bar. Sizes are worked out in a 768-high design space
 * and scaled to the real stage.
 */
#include "game/com/privacy/PrivacyBottomBar.h"

#include "game/com/privacy/PrivacyPolicy.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"
#include "runtime/net/URLLoader.h"

#include <sstream>

namespace com::privacy {
namespace {

std::size_t characters(const std::string& s)
{
    // In UTF-8 each byte of the form 10xxxxxx continues a character, so only the others are
    // counted: "é" is two bytes and counts as 1. Text formats are placed by character, so a byte
    // count would shift the link's range.
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Lines as the bar counts them: words broken at the last blank before the width; a word
// wider than a line counts 1000 extra lines.
int countLines(const std::string& text, double size, double width)
{
    auto probe = rt::make<rt::TextField>();
    rt::TextFormat f;
    f.size = size;
    f.bold = true;
    probe->setDefaultTextFormat(f);
    // The probe box is far wider than a bar line, so that textWidth measures the words unwrapped.
    probe->setBoxSize(100000, 1000);
    auto widthOf = [&](const std::string& s) {
        probe->setText(s);
        return probe->textWidth();
    };
    std::istringstream words(text);
    std::string word, line;
    int lines = 0;
    while (words >> word) {
        // The penalty pushes the count past any small maxLines, so fitText goes on shrinking until
        // the longest word fits on a line.
        if (widthOf(word) > width)
            lines += 1000;
        const std::string tried = line.empty() ? word : line + " " + word;
        if (line.empty() || widthOf(tried) <= width) {
            line = tried;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines + (line.empty() ? 0 : 1);
}

} // namespace

std::shared_ptr<PrivacyBottomBar> PrivacyBottomBar::create()
{
    auto* library = rt::services().library;
    std::shared_ptr<PrivacyBottomBar> bar;
    if (library && library->symbol("McPrivacyBottomBar"))
        bar = library->createAs<PrivacyBottomBar>("McPrivacyBottomBar");
    // Without the library clip the bar is a plain one with no parts; the name lookups then find
    // nothing and those steps are skipped.
    return bar ? bar : rt::make<PrivacyBottomBar>();
}

PrivacyBottomBar::PrivacyBottomBar()
{
    setName("privacyBottomBar");
    stop();
}

void PrivacyBottomBar::afterCreate()
{
    MovieClip::afterCreate();
    // The handles are members, so the handlers hold the bar weakly to avoid a cycle. The hit area
    // and the text's own link event both lead to learnMore.
    auto weak = weakAs<PrivacyBottomBar>();
    if (auto* link = getChildByName("link"))
        m_linkPress = link->listen(rt::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->learnMore();
        });
    if (auto* field = childAs<rt::TextField>("txt"))
        m_textPress = field->listen(rt::TextEvent::LINK, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->learnMore();
        });
    if (auto* ok = getChildByName("btnOk"))
        m_okPress = ok->listen(rt::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->okay();
        });
}

double PrivacyBottomBar::fitText(rt::TextField& field, const std::string& text, double size, int maxLines)
{
    const double width = field.boxWidth() - 5, height = field.boxHeight() - 5;
    // Taken before the text changes, so that the field can be centred on its old middle even if
    // its box height changes while fitting.
    const double middle = field.y() + field.boxHeight() / 2;
    double s = size + 1;
    rt::TextFormat f;
    f.bold = true;
    // A size of 28 is tried as 29, 28, 27 and so on. Each step sets the text anew, because the
    // width and height tests read the field's current layout.
    for (int step = 0; step < 100 && s > 1; ++step, s -= 1) {
        f.size = s;
        field.setDefaultTextFormat(field.defaultTextFormat().merged(f));
        field.setText(text);
        field.setTextFormat(f);
        if (countLines(text, s, width) <= maxLines && field.textWidth() <= width && field.textHeight() <= height)
            break;
    }
    field.setY(middle - field.boxHeight() / 2);
    return s;
}

void PrivacyBottomBar::showOn(rt::DisplayObjectContainer* root, double height, const std::string& message,
                              const std::string& linkWords, const std::string& link, const std::string& button)
{
    // A null root, or one not on a stage, falls back to the running stage; with neither, nothing
    // is shown and nothing stored.
    rt::Stage* st = root ? root->stage() : nullptr;
    if (!st)
        st = rt::services().stage;
    if (!st)
        return;
    m_root = root ? root->weakAs<rt::DisplayObjectContainer>() : std::weak_ptr<rt::DisplayObjectContainer>{};
    m_link = link;
    const std::string msg = message.empty() ? kDefaultMessage : message;
    const std::string words = linkWords.empty() ? kDefaultLink : linkWords;
    const std::string okText = button.empty() ? kDefaultButton : button;

    st->addChild(sharedSelf());
    // On a stage 1536 high the scale is 2, so a bar of height 150 covers 300 stage units and
    // starts at y 1236.
    const double scale = st->stageHeight() / 768.0;
    setScaleX(scale);
    setScaleY(scale);
    setX(st->stageWidth() / 2.0);
    setY(st->stageHeight() - height * scale);

    if (auto* bg = getChildByName("bg"))
        bg->setHeight(height);
    auto* ok = getChildByName("btnOk");
    if (ok) {
        ok->setScaleX(1.5);
        ok->setScaleY(1.5);
        if (ok->height() > height) {
            // Brings the button to the bar's height plus 10. At scale 1.5 and height 200 in a bar
            // of 150, the new scale is 1.5 * 160 / 200 = 1.2, which gives a height of 160.
            const double s = ok->scaleY() * (height + 10) / ok->height();
            ok->setScaleX(s);
            ok->setScaleY(s);
        }
        ok->setY(height / 2);
        // Up when its lower half would leave the stage.
        const double bottom = y() + (ok->y() + ok->height() / 2) * scale;
        // The overhang is measured in stage units, while the button's y is in bar units, hence the
        // division by scale.
        if (bottom > st->stageHeight())
            ok->setY(ok->y() - (bottom - st->stageHeight()) / scale);
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(ok))
            if (auto* okField = holder->childAs<rt::TextField>("txt"))
                fitText(*okField, okText, 28, 1);
    }
    if (auto* field = childAs<rt::TextField>("txt")) {
        field->setBoxSize(field->boxWidth(), height);
        const std::string whole = msg + " " + words;
        const double size = fitText(*field, whole, 48, 3);
        // The extra 1 is the blank that joins message and link words: after a message of 10
        // characters the link starts at index 11.
        const int start = int(characters(msg) + 1);
        rt::TextFormat linkFormat;
        linkFormat.url = "event:hndShowPrivacy";
        linkFormat.bold = true;
        linkFormat.color = 0xFF9715;
        linkFormat.size = size;
        // Must follow fitText, which formats the whole field. The link takes the size found there,
        // so it does not upset the fit.
        field->setTextFormat(linkFormat, start, start + int(characters(words)));
        // The hit area goes to the link's first character, whose place is known only after the
        // text has its final size and format.
        if (auto* hit = getChildByName("link"))
            if (auto box = field->getCharBoundaries(start)) {
                hit->setX(field->x() + box->x);
                hit->setY(box->y + 5);
            }
    }
}

void PrivacyBottomBar::hide()
{
    if (auto* p = parent())
        p->removeChild(this);
}

// The window opens where the bar is, or at the remembered root if the bar has no parent. The
// link's address is then requested only to log the outcome; an empty link sends nothing.
void PrivacyBottomBar::learnMore()
{
    auto root = m_root.lock();
    PrivacyPolicy::INS().show(parent() ? parent() : root.get());
    if (m_link.empty() || !rt::services().http)
        return;
    m_loader = rt::URLLoader::create();
    const std::string link = m_link;
    m_loaded = m_loader->listen(rt::Event::COMPLETE, [link](rt::Event&) { rt::log("[LEAR_MORE_CLICK]:" + link); });
    m_loadFailed = m_loader->listen(rt::Event::IO_ERROR, [link](rt::Event&) { rt::log("[errorLEAR_MORE_CLICK]:" + link); });
    m_loader->load({.url = link});
}

void PrivacyBottomBar::okay()
{
    // EUzone reads this record when its answer arrives and then keeps the bar away.
    PrivacyPolicy::INS().saveAgree();
    PrivacyPolicy::INS().hideBar();
}

RT_REGISTER_CLASS(PrivacyBottomBar, "McPrivacyBottomBar");

} // namespace com::privacy
