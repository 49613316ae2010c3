/*
 * Resolves dotted script paths over the display tree and reads or writes a fixed set of properties
 * at their end. Both setPath and readPath split the path, walk every part but the last through
 * stepInto, then give the last name to the object reached. A script target answers for itself, and
 * its default methods fall back to the same property tables that plain objects use. Names that
 * lead nowhere yield nothing or false.
 */
#include "game/com/privacy/IScriptTarget.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <cmath>
#include <vector>

namespace com::privacy {

rt::DisplayObject* IScriptTarget::scriptChild(std::string_view) { return nullptr; }

MaybeValue IScriptTarget::scriptGet(std::string_view name)
{
    // The interface is not itself a display object, so this casts across to the other base of the
    // concrete class; a target without one has no properties.
    if (auto* self = dynamic_cast<rt::DisplayObject*>(this))
        return script::displayGet(*self, name);
    return std::nullopt;
}

bool IScriptTarget::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (auto* self = dynamic_cast<rt::DisplayObject*>(this))
        return script::displaySet(*self, name, value);
    return false;
}

namespace script {
namespace {

std::vector<std::string_view> splitPath(std::string_view path)
{
    // There is always at least one part, so back() is valid on the result: "a.b" gives "a" and
    // "b", an empty path gives one empty part. The views point into the caller's text, which must
    // outlive them.
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const auto dot = path.find('.', begin);
        parts.push_back(path.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin));
        if (dot == std::string_view::npos)
            return parts;
        begin = dot + 1;
    }
}

// One step of a walk. `inner` is true once the walk has entered the parts of an object that
// opens its inner clips; only there are children found by instance name.
rt::DisplayObject* stepInto(rt::DisplayObject* from, std::string_view part, bool& inner)
{
    // A target's answer is final: when scriptChild returns null, its children are not searched by
    // instance name, even with inner set.
    if (auto* target = dynamic_cast<IScriptTarget*>(from)) {
        auto* child = target->scriptChild(part);
        // Once set, the flag stays set for the rest of the walk.
        if (child && target->opensInnerClips())
            inner = true;
        return child;
    }
    if (inner)
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(from))
            return container->getChildByName(part);
    return nullptr;
}

MaybeValue getOn(rt::DisplayObject& object, std::string_view name, bool inner)
{
    // As in stepInto, a target that returns nothing does not fall back to displayGet here; only
    // the child lookup below remains.
    if (auto* target = dynamic_cast<IScriptTarget*>(&object)) {
        if (auto v = target->scriptGet(name))
            return v;
    } else if (auto v = displayGet(object, name)) {
        return v;
    }
    bool in = inner;
    // A property wins over a child of the same name. A name that matches only a child reads as
    // that child's toString text.
    if (auto* child = stepInto(&object, name, in))
        return ConsentValue(child->toString());
    return std::nullopt;
}

} // namespace

MaybeValue displayGet(const rt::DisplayObject& o, std::string_view name)
{
    if (name == "x") return o.x();
    if (name == "y") return o.y();
    if (name == "alpha") return o.alpha();
    if (name == "visible") return o.visible();
    if (name == "rotation") return o.rotation();
    if (name == "scaleX") return o.scaleX();
    if (name == "scaleY") return o.scaleY();
    if (name == "width") return o.width();
    if (name == "height") return o.height();
    // Readable on text fields only, and absent from displaySet, so that table cannot write it.
    if (name == "text")
        if (auto* field = dynamic_cast<const rt::TextField*>(&o))
            return field->text();
    return std::nullopt;
}

bool displaySet(rt::DisplayObject& o, std::string_view name, const ConsentValue& value)
{
    // Handled apart from the table because it takes a truth value, while every setter there takes
    // a finite number.
    if (name == "visible") {
        o.setVisible(toBool(value));
        return true;
    }
    using Setter = void (*)(rt::DisplayObject&, double);
    static const std::pair<std::string_view, Setter> setters[] = {
        {"x", [](rt::DisplayObject& d, double v) { d.setX(v); }},
        {"y", [](rt::DisplayObject& d, double v) { d.setY(v); }},
        {"alpha", [](rt::DisplayObject& d, double v) { d.setAlpha(v); }},
        {"rotation", [](rt::DisplayObject& d, double v) { d.setRotation(v); }},
        {"scaleX", [](rt::DisplayObject& d, double v) { d.setScaleX(v); }},
        {"scaleY", [](rt::DisplayObject& d, double v) { d.setScaleY(v); }},
        {"width", [](rt::DisplayObject& d, double v) { d.setWidth(v); }},
        {"height", [](rt::DisplayObject& d, double v) { d.setHeight(v); }},
    };
    for (const auto& [key, set] : setters)
        if (key == name) {
            const double n = toNumber(value);
            if (std::isfinite(n))   // Like the display runtime, a non-number leaves it as it is.
                set(o, n);
            // True means the name is known, even when the value was not finite and nothing
            // changed.
            return true;
        }
    return false;
}

bool setPath(rt::DisplayObject& start, std::string_view path, const ConsentValue& value)
{
    const auto parts = splitPath(path);
    rt::DisplayObject* object = &start;
    bool inner = false;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        // Each object stepped out of must be a movie clip, the start included. readPath makes no
        // such demand, so some paths can be read but not written.
        if (!dynamic_cast<rt::MovieClip*>(object))
            return false;
        object = stepInto(object, parts[i], inner);
        if (!object)
            return false;
    }
    const auto last = parts.back();
    // These two move the playhead and need an owner in front: "a.frameS" stops clip "a" at the
    // frame, while a bare "frameS" is treated as an ordinary property name.
    if (parts.size() >= 2 && (last == "frameS" || last == "frameP")) {
        auto* clip = dynamic_cast<rt::MovieClip*>(object);
        if (!clip)
            return false;
        const double n = toNumber(value);
        const bool stop = last == "frameS";
        // A value that converts to no number is used as a frame label.
        if (std::isnan(n)) {
            const auto label = toText(value);
            stop ? clip->gotoAndStop(std::string_view(label)) : clip->gotoAndPlay(std::string_view(label));
        } else {
            const int frame = toInt(ConsentValue(n));
            stop ? clip->gotoAndStop(frame) : clip->gotoAndPlay(frame);
        }
        return true;
    }
    // The loop checked only the objects stepped from, so the last one reached is checked here. A
    // one-part path skips this and acts on the start whatever its type.
    if (parts.size() >= 2 && !dynamic_cast<rt::MovieClip*>(object))
        return false;
    if (auto* target = dynamic_cast<IScriptTarget*>(object))
        return target->scriptSet(last, value);
    return displaySet(*object, last, value);
}

MaybeValue readPath(rt::DisplayObject& start, std::string_view path)
{
    const auto parts = splitPath(path);
    rt::DisplayObject* object = &start;
    bool inner = false;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        object = stepInto(object, parts[i], inner);
        if (!object)
            return std::nullopt;
    }
    // Passing inner on lets the last name still match a named child inside an opened element.
    return getOn(*object, parts.back(), inner);
}

} // namespace script
} // namespace com::privacy
