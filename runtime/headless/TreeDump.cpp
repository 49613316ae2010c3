/*
 * Renders a display subtree as indented text, walking it depth first with each parent before its
 * children and appending to one string passed down by reference, while the line of each object
 * comes from a function that callers can also use alone.
 */
#include "runtime/headless/TreeDump.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <fmt/format.h>

namespace rt::headless {
namespace {

// Keeps a field's text on one line. Backslashes are doubled so that a literal backslash followed
// by n stays distinct from an escaped line break.
std::string escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

void dumpInto(const DisplayObject& object, int depth, std::string& out)
{
    out.append(std::size_t(depth) * 2, ' ');
    out += describeObject(object);
    out += '\n';
    // An object that is not a container ends the recursion. Hidden containers are still descended
    // into.
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            dumpInto(*child, depth + 1, out);
}

} // namespace

std::string describeObject(const DisplayObject& object)
{
    std::string line = object.name().empty() ? "-" : object.name();
    line += ' ';
    line += object.className();
    if (const auto* clip = dynamic_cast<const MovieClip*>(&object)) {
        const auto label = clip->currentLabel();
        line += fmt::format(" frame={}/{} label={}", clip->currentFrame(), clip->totalFrames(), label.empty() ? "-" : label);
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        line += fmt::format(" text=\"{}\"", escaped(field->text()));
    if (!object.visible())
        line += " visible=0";
    return line;
}

std::string dumpTree(const DisplayObject& root)
{
    std::string out;
    dumpInto(root, 0, out);
    return out;
}

} // namespace rt::headless
