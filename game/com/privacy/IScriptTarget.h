#pragma once
// What a consent script's property paths can reach on an object: a closed table of named
// properties and parts. Nothing else (no parent, root, stage or callbacks) is reachable.
#include "game/com/privacy/ConsentValue.h"

#include <string_view>

namespace rt {
class DisplayObject;
}

namespace com::privacy {

class IScriptTarget {
public:
    virtual ~IScriptTarget() = default;
    // The object that a path part names below this one, or null.
    virtual rt::DisplayObject* scriptChild(std::string_view name);
    // A readable property; nothing when there is none of that name.
    virtual MaybeValue scriptGet(std::string_view name);
    // Sets a property to the value converted by the property's type; false when there is none.
    virtual bool scriptSet(std::string_view name, const ConsentValue& value);
    // Whether the plain clips below this object's parts are walked into by child name.
    virtual bool opensInnerClips() const { return false; }
};

namespace script {

// The display properties every object has: x, y, alpha, visible, rotation, scaleX, scaleY,
// width, height (a text field's text is readable too). Non-finite numbers are ignored.
MaybeValue displayGet(const rt::DisplayObject& object, std::string_view name);
bool displaySet(rt::DisplayObject& object, std::string_view name, const ConsentValue& value);

// Sets a dotted path from a start object. Every object before the last part must be a clip;
// a last part "frameS" or "frameP" sends the clip before it to a frame (number or label).
bool setPath(rt::DisplayObject& start, std::string_view path, const ConsentValue& value);
// Reads a dotted path; nothing when an object on the way is missing. An object at the end
// reads as its text form.
MaybeValue readPath(rt::DisplayObject& start, std::string_view path);

} // namespace script
} // namespace com::privacy
