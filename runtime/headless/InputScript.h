#pragma once
// Scripted input for headless runs and tests: a JSON list of steps.
//
//   {"wait": N}                          N frames
//   {"tap": T}                           press and release at T, then one frame
//   {"press": T} {"move": T} {"release": T}   each followed by one frame
//   {"drag": {"from": T, "to": T, "frames": N}}   press, N moves, release at "to"
//   {"key": "back" | "menu" | "search" | "27" | "a"}   then one frame
//   {"deactivate": true} {"activate": true}           then one frame
//   {"until": {"path": P, "label": L}, "max": N}      frames until clip P shows label L
//   {"until": {"path": P, "frame": F}, "max": N}      frames until clip P shows frame F
//   {"accel": [x, y, z]}                 one accelerometer reading (in g), then one frame;
//                                        a run on a device without an accelerometer refuses it
//   {"reachable": true | false}          the network found or lost, then one frame
//
// A target T is an instance path ("root.bar_content.loading") or a stage point [x, y].
#include "runtime/display/Geometry.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt::headless {

// An instance path or a point in stage units.
using Target = std::variant<std::string, Point>;

std::string describe(const Target& target);

struct Step {
    enum class Kind { Wait, Tap, Press, Move, Release, Drag, Key, Deactivate, Activate, Until, Accel, Reachable };
    Kind kind = Kind::Wait;
    int frames = 0;          // Wait: frames; Drag: moves between press and release; Until: the most.
    Target target;           // Tap, Press, Move, Release; Drag: where it starts.
    Target to;               // Drag: where it ends.
    unsigned keyCode = 0;    // Key.
    std::string path;        // Until: the clip.
    std::string label;       // Until: the label it must show.
    int untilFrame = 0;      // Until: the frame it must show instead (from 1); 0 for a label.
    std::array<double, 3> acceleration{};   // Accel: x, y, z in g.
    bool reachable = true;   // Reachable.
};

const char* kindName(Step::Kind kind);

constexpr int kDefaultDragFrames = 10;
constexpr int kDefaultUntilMax = 300;

// "back", "menu", "search", a decimal key code, or one letter (its upper-case code).
std::optional<unsigned> keyCodeFromName(std::string_view name);

// Each returns nullopt and sets *error (naming the step by its index from 0 and saying what
// is wrong) on a bad script.
std::optional<std::vector<Step>> parseInputScript(const nlohmann::json& script, std::string* error);
std::optional<std::vector<Step>> parseInputScript(std::string_view text, std::string* error);
std::optional<std::vector<Step>> loadInputScript(const std::filesystem::path& file, std::string* error);

} // namespace rt::headless
