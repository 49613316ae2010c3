#pragma once
// Frame-label helpers for steps and mode objects. Frames are addressed by index from 0
// (index i is frame i + 1). A clip holds one script per frame: installing one here replaces
// the frame's designer script or a script installed earlier.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace com::drelm::webgame::utils {

// A frame given by label text or by index from 0; none stands for a label of no usable kind.
class FrameRef {
public:
    FrameRef() = default;
    FrameRef(int index) : m_value(index) {}
    FrameRef(const char* label) : m_value(std::string(label ? label : "")) {}
    FrameRef(std::string label) : m_value(std::move(label)) {}
    FrameRef(std::string_view label) : m_value(std::string(label)) {}

    const int* index() const { return std::get_if<int>(&m_value); }
    const std::string* label() const { return std::get_if<std::string>(&m_value); }
    std::string toString() const;

private:
    std::variant<std::monostate, int, std::string> m_value;
};

class FrameUtils {
public:
    // Index from 0 of a label or index. A missing label, -1 and an index past the end give
    // the last frame (with a log line); other negative indices give the first.
    static int getFrameIndexByLabel(const rt::MovieClip& clip, const FrameRef& label);
    // The frame's script calls handler->excute() each time the clip shows the frame.
    static void frameHandler(rt::MovieClip& clip, const FrameRef& label,
                             std::shared_ptr<handler::IHandlerAction> handler);
    // Plays a library sound while the clip runs from startLabel to endLabel.
    static void playSound(rt::MovieClip& clip, std::string_view soundClassName, const FrameRef& startLabel,
                          const FrameRef& endLabel);
    // At the label: stop, show the index box (moveFrame > 0) and arm one FetchGoodHelp1 of
    // indexName onto targetName (with indexName + "_shadow"). A missing good or target is
    // logged and arms nothing.
    static void FetchAndPutDown(rt::MovieClip& clip, const FrameRef& label, std::string indexName,
                                std::string targetName, int moveFrame = -1,
                                std::shared_ptr<handler::IHandlerAction> endHandler = nullptr,
                                std::string tiltMode = "");
    // At the clip's last frame: endCallback, stop, and "MENU_CHANGE" (1, "add") on the bus.
    static void nextStepShowMenu(rt::MovieClip& clip, std::function<void()> endCallback = {});
};

} // namespace com::drelm::webgame::utils
