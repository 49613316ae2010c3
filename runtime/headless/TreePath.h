#pragma once
// Instance paths from the stage: "root.bar_content.loading".
//
// Segments are joined by dots. A first segment "root" is the root clip (the stage's first
// child). Every other segment picks the first child, in depth order, with that instance
// name, or, when none has it, the first child of that class name; so objects that code adds
// to the stage are reachable by either.
#include "runtime/headless/InputScript.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class Stage;
} // namespace rt

namespace rt::headless {

// Null when nothing matches; *why then says which segment failed and what was there.
DisplayObject* resolvePath(const Stage& stage, std::string_view path, std::string* why = nullptr);

// A path's point is the centre of the object's bounds on the stage.
std::optional<Point> targetPoint(const Stage& stage, const Target& target, std::string* why = nullptr);

} // namespace rt::headless
