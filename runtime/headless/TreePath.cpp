/*
 * Turns script targets into display objects and stage points. A path is walked one segment at a
 * time from the stage, each lookup starting at the object the previous one found, and the first
 * segment that fails ends the walk with a message. A target that is already a point skips the
 * walk, while a path target ends as the centre of the object found.
 */
#include "runtime/headless/TreePath.h"

#include "runtime/display/Stage.h"

#include <fmt/format.h>

namespace rt::headless {
namespace {

// The name pass covers all children before the class pass starts, so a later child named "Sprite"
// wins over an earlier one that merely has that class.
DisplayObject* childFor(const DisplayObjectContainer& parent, std::string_view segment)
{
    if (auto* named = parent.getChildByName(segment))
        return named;
    for (const auto& child : parent.children())
        if (child->className() == segment)
            return child.get();
    return nullptr;
}

// "a, b (Sprite), - (Shape)" for a failure message; long lists are cut.
std::string childList(const DisplayObjectContainer& parent)
{
    constexpr int kShown = 12;
    std::string list;
    int shown = 0;
    for (const auto& child : parent.children()) {
        if (shown == kShown) {
            // With 15 children, twelve are listed and the text ends in "... (3 more)".
            list += fmt::format(", ... ({} more)", parent.numChildren() - kShown);
            break;
        }
        if (shown++)
            list += ", ";
        list += fmt::format("{} ({})", child->name().empty() ? "-" : child->name(), child->className());
    }
    return list.empty() ? "no children" : "children: " + list;
}

} // namespace

DisplayObject* resolvePath(const Stage& stage, std::string_view path, std::string* why)
{
    auto failed = [&](std::string message) -> DisplayObject* {
        if (why)
            *why = std::move(message);
        return nullptr;
    };
    if (path.empty())
        return failed("empty path");

    const DisplayObject* current = &stage;
    std::string_view walked = "stage";
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const auto dot = path.find('.', start);
        const auto segment = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Catches leading, doubled and trailing dots: after "root." start equals the path length,
        // where substr still gives an empty view.
        if (segment.empty())
            return failed(fmt::format("empty segment in path \"{}\"", path));
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(current);
        if (!container)
            return failed(fmt::format("{} ({}) has no children, so no \"{}\"", walked, current->className(), segment));

        const DisplayObject* next = nullptr;
        // Past the first segment, "root" is looked up like any other name.
        if (first && segment == "root") {
            next = stage.rootClip();
            if (!next)
                return failed("no root: the stage has no children");
        } else {
            next = childFor(*container, segment);
            if (!next)
                return failed(fmt::format("no child \"{}\" in {} ({})", segment, walked, childList(*container)));
        }
        current = next;
        first = false;
        if (dot == std::string_view::npos)
            return const_cast<DisplayObject*>(current);
        // The prefix resolved so far, for messages: when "root.a.b" fails at b, this is "root.a".
        walked = path.substr(0, dot);
        start = dot + 1;
    }
}

std::optional<Point> targetPoint(const Stage& stage, const Target& target, std::string* why)
{
    if (const auto* point = std::get_if<Point>(&target))
        return *point;
    const auto* object = resolvePath(stage, std::get<std::string>(target), why);
    if (!object)
        return std::nullopt;
    const Rectangle bounds = object->getBounds(&stage);
    // Bounds with x 10 and width 40 give x 30.
    return Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

} // namespace rt::headless
