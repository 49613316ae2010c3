#pragma once
// A text picture of the display list, one object per line, two spaces of indent per depth:
//   - Stage
//     - Main frame=3/10 label=home
//       title TextField text="Hello\nthere"
//       hint MovieClip frame=1/1 label=- visible=0
// Names are "-" when empty, labels "-" when the frame has none.
#include <string>

namespace rt {
class DisplayObject;
}

namespace rt::headless {

std::string dumpTree(const DisplayObject& root);

// The line of one object, without indent or newline.
std::string describeObject(const DisplayObject& object);

} // namespace rt::headless
