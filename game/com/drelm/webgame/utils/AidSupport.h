#pragma once
// Small helpers shared by the gesture aids and hotspots: optional children by name, the
// chef's face and bubble, the box test, and ending a drag even off the stage.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace com::drelm::webgame::utils::aid {

// A named child of a container (either may be null), as a display object or as a clip.
rt::DisplayObject* child(const rt::DisplayObject* container, std::string_view name);
rt::MovieClip* clip(const rt::DisplayObject* container, std::string_view name);
std::shared_ptr<rt::DisplayObject> childPtr(const rt::DisplayObject* container, std::string_view name);

// Shows or hides a child if it is there.
void setShown(const rt::DisplayObject* container, std::string_view name, bool shown);
void setShown(rt::DisplayObject* object, bool shown);
// Shows the child and plays its clip `pl` (or `pl`'s `pl1` with nested) from frame 1.
void showAndPlay(const rt::DisplayObject* container, std::string_view name, bool nested = false);

// "[who] clip has no child "name"": a required child is missing.
void logMissing(std::string_view who, const rt::DisplayObject* container, std::string_view name);

// The chef's face (`charMc`.`mc`) shows faceFrame and the bubble `fb` shows frame
// bubbleFrame (0: its label "none"), where the holder has them.
void setFace(const rt::DisplayObject* holder, int faceFrame, int bubbleFrame);

// The pointer in the target's own space within 0 < x <= width, 0 < y <= height of its
// displayed size.
bool boxHit(const rt::DisplayObject& target);

// Ends the object's drag if it is the stage's drag, also when the object is off the stage.
void endDrag(rt::DisplayObject* object);
// Starts a centre-locked drag with the object and its children out of pointer input.
void startCentreDrag(rt::DisplayObject& object);

// A carried good back at its place and depth, taking pointer input again (its children stay
// without).
void putBack(rt::DisplayObject& good, double x, double y, int depth);

// An aid's end: the end handler (excute, then dispose), or with none the clip plays on.
void endAid(const std::shared_ptr<handler::IHandlerAction>& endHandler, rt::MovieClip* playOn);
// A good dropped on its target: the good hides, "progressStep" goes on the bus, and the aid
// ends (the target's parent plays on without an end handler).
void completeDrop(rt::DisplayObject* good, const rt::DisplayObject& target,
                  const std::shared_ptr<handler::IHandlerAction>& endHandler);

// Parent of an object as a clip, or null.
rt::MovieClip* parentClip(const rt::DisplayObject* object);

} // namespace com::drelm::webgame::utils::aid
