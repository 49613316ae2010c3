/*
 * Turns library JSON text into symbol and bitmap declarations, then checks a batch of such files
 * against each other and against what is already loaded. parseLibraryJson hands the parsed tree to
 * a Parser, which fills a LibraryFile, notes problems as "path: problem" lines and goes on where
 * it can. One error is enough to empty the file of everything but its source and its error lines.
 * Names of other symbols and bitmaps are only recorded while parsing; checkLibraryFiles resolves
 * them, so the whole batch has to be parsed before it runs. It adds to the same error lists, and a
 * file with errors drops out.
 */
#include "runtime/library/LibraryJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>

namespace rt {
namespace {

using json = nlohmann::json;

// Both limits fit in an int, so a value checked against them as std::int64_t can be narrowed
// without loss.
constexpr std::int64_t kMaxFrames = 100000;
constexpr std::int64_t kMaxPlaceholderSide = 4096;

// Extends an error path by a key: "symbols[2]" and "frames" give "symbols[2].frames". The empty
// path stands for the root, so there the key is returned without a leading dot.
std::string member(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Indices in paths count from 0, so the fourth child of the first symbol is
// "symbols[0].children[3]".
std::string item(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

// A short description of a value for "expected ..., got ..." messages.
std::string got(const json& v)
{
    if (v.is_object())
        return "an object";
    if (v.is_array())
        return "an array";
    // Compact output on one line. With the replace handler, invalid UTF-8 in a string is
    // substituted; the default handler would throw while a message is being built.
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    // Keeps the quoted value to 40 bytes: a text of 50 becomes its first 37 and three dots, while
    // one of exactly 40 stays whole.
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

// A span of one frame reads "frame 3", not "frames 3-3".
std::string frameRange(int first, int last)
{
    return first == last ? fmt::format("frame {}", first) : fmt::format("frames {}-{}", first, last);
}

// Walks one JSON tree and writes into the LibraryFile it was given. The parse methods each take a
// value and its path, check the type first and return early when nothing below could be read; the
// small readers report their own problems, so a caller adds only the rules that go beyond the
// type.
class Parser {
public:
    explicit Parser(LibraryFile& file) : m_file(file) {}

    void parseRoot(const json& root)
    {
        if (!root.is_object()) {
            fail("", "expected an object with \"symbols\" and \"bitmaps\", got " + got(root));
            return;
        }
        // An unknown key does not end the parsing, so the known fields are still read and their
        // problems appear in the same list.
        checkKeys(root, "", {"symbols", "bitmaps"});
        // Bitmaps come before symbols only in the order of the messages: a child that names a
        // bitmap is not looked up here, so neither section depends on the other.
        if (const json* bitmaps = field(root, "bitmaps")) {
            if (!bitmaps->is_object())
                fail("bitmaps", "expected an object of bitmaps by name, got " + got(*bitmaps));
            else
                for (const auto& [name, decl] : bitmaps->items())
                    parseBitmap(name, decl, fmt::format("bitmaps[\"{}\"]", name));
        }
        if (const json* symbols = field(root, "symbols")) {
            if (!symbols->is_array())
                fail("symbols", "expected an array of symbols, got " + got(*symbols));
            else
                for (std::size_t i = 0; i < symbols->size(); ++i)
                    parseSymbol((*symbols)[i], item("symbols", i));
        }
    }

private:
    // The single place where the parser records a problem. It does not throw or stop anything;
    // callers decide whether to return. The root has an empty path, and its problems are written
    // without a prefix.
    void fail(const std::string& path, const std::string& problem)
    {
        m_file.errors.push_back(path.empty() ? problem : path + ": " + problem);
    }

    // Unknown keys are reported so that a misspelt one does not pass silently.
    void checkKeys(const json& object, const std::string& path, std::initializer_list<std::string_view> allowed)
    {
        for (const auto& [key, value] : object.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                fail(path, fmt::format("unknown key \"{}\"", key));
    }

    // Gives a pointer into the tree, valid as long as the tree is. A key that is present with the
    // value null gives a non-null pointer, which is how placement tells "tint": null from no tint
    // at all.
    static const json* field(const json& object, std::string_view key)
    {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // The readers below leave `out` unchanged when the key is absent or its value is wrong,
    // and return true only when they stored a value.
    bool number(const json& object, std::string_view key, const std::string& path, double& out)
    {
        const json* v = field(object, key);
        if (!v)
            return false;
        // Integers and fractions both count as numbers here, so 3 and 3.5 are accepted; fields
        // that need a whole number go through wholeNumber.
        if (!v->is_number()) {
            fail(member(path, key), "expected a number, got " + got(*v));
            return false;
        }
        out = v->get<double>();
        return true;
    }

    bool numberIn(const json& object, std::string_view key, const std::string& path, double& out, double low,
                  double high)
    {
        // Reads into a copy, so a number of the right type but out of range is reported without
        // reaching `out`. Both bounds are allowed: for 0..1, the values 0 and 1 pass and 1.01 does
        // not.
        double value = out;
        if (!number(object, key, path, value))
            return false;
        if (value < low || value > high) {
            fail(member(path, key), fmt::format("{} is outside {}..{}", value, low, high));
            return false;
        }
        out = value;
        return true;
    }

    bool nonNegative(const json& object, std::string_view key, const std::string& path, double& out)
    {
        // Works on a copy for the same reason as numberIn. Zero passes, so a line width or corner
        // of 0 is valid input.
        double value = out;
        if (!number(object, key, path, value))
            return false;
        if (value < 0) {
            fail(member(path, key), fmt::format("{} is negative", value));
            return false;
        }
        out = value;
        return true;
    }

    bool wholeNumber(const json& v, const std::string& path, std::int64_t& out)
    {
        // The JSON library stores 5 as unsigned and 5.0 as floating point, so 5.0 is refused
        // although its value is whole. The upper limit is tested while the value is still
        // unsigned: 18446744073709551615 converted to std::int64_t first would become -1 and pass
        // as a small number.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > std::uint64_t(INT32_MAX)) {
                fail(path, fmt::format("{} is too large", u));
                return false;
            }
            out = std::int64_t(u);
            return true;
        }
        if (v.is_number_integer()) {
            out = v.get<std::int64_t>();
            if (out < INT32_MIN || out > INT32_MAX) {
                fail(path, fmt::format("{} is out of range", out));
                return false;
            }
            return true;
        }
        fail(path, "expected a whole number, got " + got(v));
        return false;
    }

    bool integer(const json& object, std::string_view key, const std::string& path, std::int64_t& out)
    {
        // False means either absent, with nothing reported, or wrong, with a message. Where a key
        // is required, the caller tests contains() itself to report the missing one.
        const json* v = field(object, key);
        return v && wholeNumber(*v, member(path, key), out);
    }

    bool boolean(const json& object, std::string_view key, const std::string& path, bool& out)
    {
        const json* v = field(object, key);
        if (!v)
            return false;
        if (!v->is_boolean()) {
            fail(member(path, key), "expected true or false, got " + got(*v));
            return false;
        }
        out = v->get<bool>();
        return true;
    }

    bool string(const json& object, std::string_view key, const std::string& path, std::string& out)
    {
        const json* v = field(object, key);
        if (!v)
            return false;
        if (!v->is_string()) {
            fail(member(path, key), "expected a string, got " + got(*v));
            return false;
        }
        out = v->get<std::string>();
        return true;
    }

    bool color(const json& object, std::string_view key, const std::string& path, std::uint32_t& out)
    {
        const json* v = field(object, key);
        if (!v)
            return false;
        // A value that is not a string leaves `c` unset, just as a malformed text does, so 255 and
        // "#12" end in the same message.
        std::optional<std::uint32_t> c;
        if (v->is_string())
            c = parseColor(v->get_ref<const std::string&>());
        if (!c) {
            fail(member(path, key), "expected a colour \"#RRGGBB\", got " + got(*v));
            return false;
        }
        out = *c;
        return true;
    }

    bool optionalColor(const json& object, std::string_view key, const std::string& path,
                       std::optional<std::uint32_t>& out)
    {
        // Goes through a plain local so that `out` is set only on success. A given "#000000"
        // yields an optional that holds 0, which is different from an empty one.
        std::uint32_t c = 0;
        if (!color(object, key, path, c))
            return false;
        out = c;
        return true;
    }

    // [x, y, w, h] with w, h >= 0.
    bool box(const json& v, const std::string& path, Rectangle& out)
    {
        // The tests run in this order so that the indexing and get<double>() below are valid: an
        // array, four entries, all of them numbers. get<double>() would throw on a string.
        if (!v.is_array() || v.size() != 4
            || !std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); })) {
            fail(path, "expected [x, y, width, height], got " + got(v));
            return false;
        }
        // x and y may be negative; only the size is restricted, and a width or height of 0 is
        // accepted.
        const Rectangle r{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
        if (r.width < 0 || r.height < 0) {
            fail(path, "width and height must not be negative");
            return false;
        }
        out = r;
        return true;
    }

    void parseBitmap(const std::string& name, const json& v, const std::string& path)
    {
        // An empty name is reported but does not end the check, so problems in the declaration
        // itself are listed too.
        if (name.empty())
            fail(path, "bitmap name is empty");
        if (!v.is_object()) {
            fail(path, "expected {\"file\": ...} or {\"width\", \"height\", \"color\"}, got " + got(v));
            return;
        }
        checkKeys(v, path, {"file", "width", "height", "color"});
        BitmapDecl decl;
        decl.name = name;
        decl.path = path;
        const bool hasFile = v.contains("file");
        const bool hasSize = v.contains("width") || v.contains("height") || v.contains("color");
        // Equal flags mean that both forms were given or neither: {"file": "a.png", "width": 8}
        // and {} both end here. Past this point exactly one form is present.
        if (hasFile == hasSize) {
            fail(path, "give either \"file\" or \"width\", \"height\" and \"color\"");
            return;
        }
        // The error count at this point is compared with later counts to tell whether this
        // declaration added a problem, without passing a flag through every reader.
        const std::size_t before = m_file.errors.size();
        if (hasFile) {
            string(v, "file", path, decl.file);
            // Files stay inside assets/images/.
            const bool escapes = decl.file.empty() || decl.file.front() == '/' || decl.file.find('\\') != std::string::npos
                                 || decl.file == ".." || decl.file.starts_with("../")
                                 || decl.file.find("/../") != std::string::npos || decl.file.ends_with("/..");
            // If "file" was not a string, string() has already reported it and left the name
            // empty; the count test avoids a second message for the same value. A ".." is matched
            // as a whole path component, so "a/../b.png" is refused and "a..b.png" is not.
            if (m_file.errors.size() == before && escapes)
                fail(member(path, "file"), fmt::format("\"{}\" is not a path inside assets/images/", decl.file));
        } else {
            std::int64_t w = 0, h = 0;
            // Each key is paired with the variable it fills, so both sides share one set of
            // checks. The range is tested on the 64-bit value; the narrowing to int comes after
            // the loop.
            for (auto [key, out] : {std::pair{"width", &w}, std::pair{"height", &h}}) {
                if (!v.contains(key))
                    fail(path, fmt::format("missing \"{}\"", key));
                else if (integer(v, key, path, *out) && (*out < 1 || *out > kMaxPlaceholderSide))
                    fail(member(path, key), fmt::format("{} is outside 1..{}", *out, kMaxPlaceholderSide));
            }
            // color() says nothing about an absent key, so the missing one has to be reported
            // here.
            if (!v.contains("color"))
                fail(path, "missing \"color\"");
            color(v, "color", path, decl.color);
            decl.width = int(w);
            decl.height = int(h);
        }
        for (const auto& other : m_file.bitmaps)
            if (other.name == name)
                fail(path, fmt::format("bitmap \"{}\" is defined twice", name));
        // The declaration is stored only if nothing was reported since `before` was taken.
        if (m_file.errors.size() == before)
            m_file.bitmaps.push_back(std::move(decl));
    }

    void parseSymbol(const json& v, const std::string& path)
    {
        if (!v.is_object()) {
            fail(path, "expected a symbol object, got " + got(v));
            return;
        }
        checkKeys(v, path, {"class", "base", "frames", "labels", "actions", "children"});
        SymbolData s;
        // checkLibraryFiles reads this back when another file defines the same class, to say where
        // the first definition is.
        s.file = m_file.source;
        if (!v.contains("class"))
            fail(path, "missing \"class\"");
        else if (string(v, "class", path, s.className) && s.className.empty())
            fail(member(path, "class"), "class name is empty");
        // The base is read before the frame count because the one-frame rule for a Sprite needs
        // both.
        if (string(v, "base", path, s.base) && s.base != "MovieClip" && s.base != "Sprite")
            fail(member(path, "base"), fmt::format("base must be \"MovieClip\" or \"Sprite\", got \"{}\"", s.base));
        // A symbol without "frames" has one. The count has to be settled before labels, actions
        // and children are parsed, since their frames are checked against s.totalFrames.
        std::int64_t frames = 1;
        if (integer(v, "frames", path, frames) && (frames < 1 || frames > kMaxFrames)) {
            fail(member(path, "frames"), fmt::format("{} is outside 1..{}", frames, kMaxFrames));
            // After the report the count falls back to 1, so the conversion to int fits and the
            // later frame checks have a valid range to compare with.
            frames = 1;
        }
        s.totalFrames = int(frames);
        if (s.base == "Sprite" && s.totalFrames != 1)
            fail(member(path, "frames"), "a Sprite has one frame");

        if (const json* labels = field(v, "labels"))
            parseLabels(*labels, member(path, "labels"), s);
        if (const json* actions = field(v, "actions"))
            parseActions(*actions, member(path, "actions"), s);
        if (const json* children = field(v, "children")) {
            const std::string childrenPath = member(path, "children");
            if (!children->is_array())
                fail(childrenPath, "expected an array of children, got " + got(*children));
            else
                for (std::size_t i = 0; i < children->size(); ++i)
                    parseChild((*children)[i], item(childrenPath, i), s);
            // Runs after the loop because it compares children with each other and needs every
            // span and name.
            checkChildNames(s, childrenPath);
        }

        // A named symbol is stored even if it had problems, so a second one of the same class is
        // still reported against it; the lists are emptied at the end when the file has errors.
        // symbols and symbolPaths must grow together, because entry i of one gives the JSON path
        // of entry i of the other, both here and in checkLibraryFiles.
        if (!s.className.empty()) {
            for (std::size_t i = 0; i < m_file.symbols.size(); ++i)
                if (m_file.symbols[i].className == s.className)
                    fail(member(path, "class"),
                         fmt::format("class \"{}\" is already defined at {}", s.className, m_file.symbolPaths[i]));
            m_file.symbols.push_back(std::move(s));
            m_file.symbolPaths.push_back(path);
        }
    }

    bool checkFrame(std::int64_t frame, const std::string& path, const SymbolData& s, std::string_view what)
    {
        // Frames count from 1 and the last one is included: with 10 frames, 1 and 10 pass, 0 and
        // 11 are reported. The value is still 64-bit here, so a caller may narrow it to int once
        // this returns true.
        if (frame >= 1 && frame <= s.totalFrames)
            return true;
        fail(path, fmt::format("{} is on frame {}, outside frames 1-{}", what, frame, s.totalFrames));
        return false;
    }

    // {"intro": 1, ...} or [{"name": "intro", "frame": 1}, ...]; kept sorted by frame.
    void parseLabels(const json& v, const std::string& path, SymbolData& s)
    {
        // Both notations end in this one function, so they obey the same rules. Each failed check
        // returns before the label is stored, which means a later label is compared only with
        // accepted ones.
        auto add = [&](const std::string& name, const json& frameValue, const std::string& at) {
            std::int64_t frame = 0;
            if (!wholeNumber(frameValue, at, frame))
                return;
            if (name.empty()) {
                fail(at, "label name is empty");
                return;
            }
            if (!checkFrame(frame, at, s, fmt::format("label \"{}\"", name)))
                return;
            // Looks through the labels accepted so far. Two names on one frame are allowed; one
            // name on two frames is not.
            if (s.frameForLabel(name)) {
                fail(at, fmt::format("label \"{}\" is given twice", name));
                return;
            }
            s.labels.emplace_back(name, int(frame));
        };
        if (v.is_object()) {
            for (const auto& [name, frame] : v.items())
                add(name, frame, fmt::format("{}[\"{}\"]", path, name));
        } else if (v.is_array()) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                const json& label = v[i];
                const std::string at = item(path, i);
                if (!label.is_object() || !label.contains("name") || !label.contains("frame")) {
                    fail(at, "expected {\"name\": ..., \"frame\": ...}, got " + got(label));
                    continue;
                }
                checkKeys(label, at, {"name", "frame"});
                std::string name;
                // label["frame"] on a const value needs the key to exist, which the contains()
                // test above has made sure of.
                if (string(label, "name", at, name))
                    add(name, label["frame"], member(at, "frame"));
            }
        } else {
            fail(path, "expected an object of label: frame, got " + got(v));
        }
        // Stable, so labels on the same frame keep the order they were added in: the list order
        // for an array, and name order for an object, because the JSON library keeps object keys
        // sorted.
        std::stable_sort(s.labels.begin(), s.labels.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    }

    void parseActions(const json& v, const std::string& path, SymbolData& s)
    {
        if (!v.is_array()) {
            fail(path, "expected an array of actions, got " + got(v));
            return;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            const json& a = v[i];
            const std::string at = item(path, i);
            if (!a.is_object()) {
                fail(at, "expected {\"frame\": ..., \"do\": ...}, got " + got(a));
                continue;
            }
            checkKeys(a, at, {"frame", "do", "name"});
            FrameAction action;
            // Taken for each action, so one bad entry is left out while the next is still checked
            // on its own.
            const std::size_t before = m_file.errors.size();
            std::int64_t frame = 0;
            // The result of checkFrame can be ignored: its message raises the error count, and
            // that count decides below whether the action is stored.
            if (!a.contains("frame"))
                fail(at, "missing \"frame\"");
            else if (integer(a, "frame", at, frame))
                checkFrame(frame, member(at, "frame"), s, "action");
            if (!a.contains("do"))
                fail(at, "missing \"do\"");
            else if (string(a, "do", at, action.action) && action.action != "stop" && action.action != "play"
                     && action.action != "sound")
                fail(member(at, "do"),
                     fmt::format("unknown action \"{}\" (known: stop, play, sound)", action.action));
            // False when the name is absent and also when it is not a string, so a sound action
            // with "name": 5 gets both the type message and the one below.
            const bool named = string(a, "name", at, action.argument);
            if (action.action == "sound" && (!named || action.argument.empty()))
                fail(at, "a sound action needs \"name\"");
            // Tests for the key, not for `named`, so a stop action is reported even if its name
            // has the wrong type.
            if (action.action != "sound" && a.contains("name"))
                fail(member(at, "name"), "only sound actions take a name");
            if (m_file.errors.size() != before)
                continue;
            action.frame = int(frame);
            s.actions.push_back(std::move(action));
        }
        // Stable, so several actions on one frame stay in file order: "sound" then "stop" on frame
        // 10 remain in that sequence.
        std::stable_sort(s.actions.begin(), s.actions.end(),
                         [](const FrameAction& a, const FrameAction& b) { return a.frame < b.frame; });
    }

    // Fields a child and each of its later keys may set.
    void placement(const json& v, const std::string& path, KeyPlacement& k)
    {
        // Every reader leaves its field alone when the key is absent, so what `k` already holds
        // serves as the default: the initial values of KeyPlacement for a child's first key, the
        // previous key's values for a later one.
        number(v, "x", path, k.x);
        number(v, "y", path, k.y);
        number(v, "scaleX", path, k.scaleX);
        number(v, "scaleY", path, k.scaleY);
        number(v, "rotation", path, k.rotation);
        numberIn(v, "alpha", path, k.alpha, 0, 1);
        boolean(v, "visible", path, k.visible);
        // Null has to be caught before optionalColor, which would report it as a bad colour. When
        // the key is absent the call does nothing and an inherited tint stays.
        if (const json* tint = field(v, "tint"); tint && tint->is_null())
            k.tint.reset();   // A later key may drop the tint.
        else
            optionalColor(v, "tint", path, k.tint);
    }

    void parseChild(const json& v, const std::string& path, SymbolData& s)
    {
        if (!v.is_object()) {
            fail(path, "expected a child object, got " + got(v));
            return;
        }
        // Counts the errors of this child alone; problems in its shapes, text, span and keys are
        // all included.
        const std::size_t before = m_file.errors.size();
        ChildSpec c;
        // The order must match the enumerators of ChildSpec::Kind, since the index is converted
        // straight to the enum. Inserting a name in one place only would make the switch below
        // read the wrong fields.
        static constexpr std::string_view kKinds[] = {"symbol", "shape", "text", "bitmap"};
        int kinds = 0;
        for (std::size_t i = 0; i < std::size(kKinds); ++i)
            if (v.contains(kKinds[i])) {
                ++kinds;
                c.kind = ChildSpec::Kind(i);
            }
        // With more than one kind, c.kind would just be the last one found. Passing this test also
        // guarantees that the key of the chosen kind exists, which the v["shape"] and v["text"]
        // lookups rely on.
        if (kinds != 1) {
            fail(path, "give exactly one of \"symbol\", \"shape\", \"text\", \"bitmap\"");
            return;
        }
        // Each kind has its own list of keys, so "smoothing" on a text child, or "smoothing" on a
        // shape, is reported as unknown.
        switch (c.kind) {
        case ChildSpec::Kind::Symbol:
            checkKeys(v, path, {"name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tint",
                                "keys", "mask", "symbol"});
            // The name is only noted together with the child's path. The symbol may come later in
            // this file, from another file of the batch, from the library or from a registered
            // class, which cannot be decided yet.
            if (string(v, "symbol", path, c.symbol)) {
                if (c.symbol.empty())
                    fail(member(path, "symbol"), "symbol name is empty");
                else
                    m_file.references.push_back({LibraryReference::Kind::Symbol, c.symbol, path});
            }
            break;
        case ChildSpec::Kind::Shape: {
            checkKeys(v, path, {"name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tint",
                                "keys", "mask", "shape"});
            const json& shapes = v["shape"];
            const std::string at = member(path, "shape");
            // A single shape object and a list of one give the same result apart from the error
            // path. An empty list is refused, so a shape child has at least one shape entry to
            // read.
            if (shapes.is_object()) {
                parseShape(shapes, at, c);
            } else if (shapes.is_array() && !shapes.empty()) {
                for (std::size_t i = 0; i < shapes.size(); ++i)
                    parseShape(shapes[i], item(at, i), c);
            } else {
                fail(at, "expected a shape or a non-empty array of shapes, got " + got(shapes));
            }
            break;
        }
        case ChildSpec::Kind::Text:
            checkKeys(v, path, {"name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tint",
                                "keys", "mask", "text"});
            parseText(v["text"], member(path, "text"), c.text);
            break;
        case ChildSpec::Kind::Bitmap:
            checkKeys(v, path, {"name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tint",
                                "keys", "mask", "bitmap", "smoothing"});
            // Recorded as a reference for the same reason as a symbol name, with the other kind so
            // that it is looked up among bitmaps.
            if (string(v, "bitmap", path, c.bitmap.className)) {
                if (c.bitmap.className.empty())
                    fail(member(path, "bitmap"), "bitmap name is empty");
                else
                    m_file.references.push_back({LibraryReference::Kind::Bitmap, c.bitmap.className, path});
            }
            boolean(v, "smoothing", path, c.bitmap.smoothing);
            break;
        }
        string(v, "name", path, c.name);
        boolean(v, "mask", path, c.mask);
        // Has to run before the keys: the first key starts on c.firstFrame, and parseKeys limits
        // later ones by c.lastFrame.
        parseSpan(v, path, s, c);

        // The child's own fields become its first key, so c.keys is never empty when parseKeys
        // takes c.keys.back().
        KeyPlacement first;
        first.frame = c.firstFrame;
        placement(v, path, first);
        c.keys.push_back(first);
        if (const json* keys = field(v, "keys"))
            parseKeys(*keys, member(path, "keys"), c);

        if (m_file.errors.size() == before)
            s.children.push_back(std::move(c));
        else
            s.children.push_back({});   // Keeps indices in later messages equal to the file's.
    }

    // "frames": 3 or [2, 5]; all of the symbol's frames when absent.
    void parseSpan(const json& v, const std::string& path, const SymbolData& s, ChildSpec& c)
    {
        // The whole timeline is set first and replaced only at the end, so every early return,
        // with or without a message, leaves a valid span.
        c.firstFrame = 1;
        c.lastFrame = s.totalFrames;
        const json* frames = field(v, "frames");
        if (!frames)
            return;
        const std::string at = member(path, "frames");
        std::int64_t first = 0, last = 0;
        if (frames->is_array() && frames->size() == 2) {
            // The || stops at the first bad end, so ["a", "b"] gives one message, not two.
            if (!wholeNumber((*frames)[0], at, first) || !wholeNumber((*frames)[1], at, last))
                return;
        } else if (frames->is_number()) {
            // A single number is a span of one frame: 3 becomes 3-3. A value such as 2.5 also gets
            // this far and is refused by wholeNumber.
            if (!wholeNumber(*frames, at, first))
                return;
            last = first;
        } else {
            fail(at, "expected a frame or [first, last], got " + got(*frames));
            return;
        }
        if (first > last) {
            fail(at, fmt::format("span {}-{} ends before it starts", first, last));
            return;
        }
        // Since first <= last is known here, testing the low end of one and the high end of the
        // other covers both. In a symbol of 10 frames, [2, 5] passes while [0, 5] and [8, 12] do
        // not.
        if (first < 1 || last > s.totalFrames) {
            fail(at, fmt::format("span {}-{} is outside frames 1-{}", first, last, s.totalFrames));
            return;
        }
        c.firstFrame = int(first);
        c.lastFrame = int(last);
    }

    // Later keyframes: each starts from the one before and changes what it names.
    void parseKeys(const json& v, const std::string& path, ChildSpec& c)
    {
        if (!v.is_array()) {
            fail(path, "expected an array of keys, got " + got(v));
            return;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            const json& k = v[i];
            const std::string at = item(path, i);
            if (!k.is_object()) {
                fail(at, "expected a key object, got " + got(k));
                continue;
            }
            checkKeys(k, at, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tint"});
            std::int64_t frame = 0;
            if (!k.contains("frame")) {
                fail(at, "missing \"frame\"");
                continue;
            }
            if (!integer(k, "frame", at, frame))
                continue;
            // Keys must rise strictly from the last accepted one. For a child on frames 2-6 the
            // first key is on 2, so 4 and then 6 are accepted, while 2, a second 4 or 7 is
            // refused. A refused key is not stored and does not move the limit.
            const int previous = c.keys.back().frame;
            if (frame <= previous || frame > c.lastFrame) {
                fail(member(at, "frame"), fmt::format("key on frame {} must come after frame {} and within {}", frame,
                                                      previous, frameRange(c.firstFrame, c.lastFrame)));
                continue;
            }
            // Copies the whole previous key, then overwrites what this one names: after a key with
            // x 10 and y 20, {"frame": 4, "y": 30} gives x 10 and y 30.
            KeyPlacement key = c.keys.back();
            key.frame = int(frame);
            placement(k, at, key);
            c.keys.push_back(key);
        }
    }

    void parseShape(const json& v, const std::string& path, ChildSpec& c)
    {
        if (!v.is_object()) {
            fail(path, "expected a shape object, got " + got(v));
            return;
        }
        checkKeys(v, path, {"rect", "ellipse", "polygon", "corner", "fill", "line", "lineWidth", "fillAlpha", "lineAlpha"});
        ShapeSpec s;
        // Counts the kinds present, so none and several are refused by one test; the branches
        // below can then index the key they found.
        const int kinds = int(v.contains("rect")) + int(v.contains("ellipse")) + int(v.contains("polygon"));
        if (kinds != 1) {
            fail(path, "give exactly one of \"rect\", \"ellipse\", \"polygon\"");
            return;
        }
        if (v.contains("rect") || v.contains("ellipse")) {
            const bool isRect = v.contains("rect");
            Rectangle r;
            // On a bad box the shape keeps its initial position and size, and the remaining fields
            // are still checked.
            if (box(v[isRect ? "rect" : "ellipse"], member(path, isRect ? "rect" : "ellipse"), r)) {
                s.x = r.x;
                s.y = r.y;
                s.width = r.width;
                s.height = r.height;
            }
            s.kind = isRect ? ShapeSpec::Kind::Rect : ShapeSpec::Kind::Ellipse;
            if (v.contains("corner")) {
                if (!isRect)
                    fail(member(path, "corner"), "only a rect has corners");
                else if (nonNegative(v, "corner", path, s.corner) && s.corner > 0)
                    s.kind = ShapeSpec::Kind::RoundRect;
            }
        } else {
            const json& points = v["polygon"];
            const std::string at = member(path, "polygon");
            auto isPoint = [](const json& p) {
                return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            };
            // Every point is checked before any is converted, so the loop below cannot meet a
            // missing or non-numeric coordinate, and a single bad point rejects the list as a
            // whole.
            if (!points.is_array() || points.size() < 3 || !std::all_of(points.begin(), points.end(), isPoint)) {
                fail(at, "expected at least three [x, y] points");
            } else {
                s.kind = ShapeSpec::Kind::Polygon;
                for (const auto& p : points)
                    s.points.push_back({p[0].get<double>(), p[1].get<double>()});
            }
            if (v.contains("corner"))
                fail(member(path, "corner"), "only a rect has corners");
        }
        // Fill and line stay unset when not given, so a shape without a fill can be told from one
        // filled with black.
        optionalColor(v, "fill", path, s.fill);
        optionalColor(v, "line", path, s.line);
        nonNegative(v, "lineWidth", path, s.lineWidth);
        numberIn(v, "fillAlpha", path, s.fillAlpha, 0, 1);
        numberIn(v, "lineAlpha", path, s.lineAlpha, 0, 1);
        // Added even if a field was wrong: the caller compares error counts and drops the whole
        // child in that case.
        c.shapes.push_back(std::move(s));
    }

    void parseText(const json& v, const std::string& path, TextSpec& t)
    {
        if (!v.is_object()) {
            fail(path, "expected a text object, got " + got(v));
            return;
        }
        checkKeys(v, path, {"text", "html", "font", "size", "bold", "italic", "color", "align", "box", "multiline",
                            "wordWrap", "selectable"});
        // Fields that are not given keep the initial values of TextSpec, so an empty object is
        // accepted.
        string(v, "text", path, t.text);
        boolean(v, "html", path, t.html);
        if (string(v, "font", path, t.font) && t.font.empty())
            fail(member(path, "font"), "font name is empty");
        // The size is a number, not necessarily whole: 12.5 is accepted, as are both 1 and 1000.
        numberIn(v, "size", path, t.size, 1, 1000);
        boolean(v, "bold", path, t.bold);
        boolean(v, "italic", path, t.italic);
        color(v, "color", path, t.color);
        // The value is already stored when it is compared, so an unknown word sits in t.align
        // until the file is dropped for the error.
        if (string(v, "align", path, t.align) && t.align != "left" && t.align != "center" && t.align != "right"
            && t.align != "justify")
            fail(member(path, "align"), fmt::format("align must be left, center, right or justify, got \"{}\"", t.align));
        if (const json* b = field(v, "box"))
            box(*b, member(path, "box"), t.box);
        boolean(v, "multiline", path, t.multiline);
        boolean(v, "wordWrap", path, t.wordWrap);
        boolean(v, "selectable", path, t.selectable);
    }

    // Two children may share an instance name only if no frame shows both.
    void checkChildNames(const SymbolData& s, const std::string& path)
    {
        // Compares each named child with those before it, so a clash is reported once, at the
        // later child. Unnamed children are skipped and may overlap freely.
        for (std::size_t j = 0; j < s.children.size(); ++j) {
            const ChildSpec& b = s.children[j];
            if (b.name.empty())
                continue;
            for (std::size_t i = 0; i < j; ++i) {
                const ChildSpec& a = s.children[i];
                // Two spans are apart when one ends before the other starts. Frames 1-3 and 4-6
                // may share a name; 1-3 and 3-5 may not, since both are shown on frame 3.
                if (a.name != b.name || a.lastFrame < b.firstFrame || b.lastFrame < a.firstFrame)
                    continue;
                // The shared frames run from the later start to the earlier end: for 1-4 and 3-6
                // that is max(1, 3) to min(4, 6), shown as "frames 3-4".
                fail(item(path, j), fmt::format("instance name \"{}\" is also used by children[{}] on {}", b.name, i,
                                                frameRange(std::max(a.firstFrame, b.firstFrame),
                                                           std::min(a.lastFrame, b.lastFrame))));
                // One message per child is enough, even if the name clashes with several earlier
                // ones.
                break;
            }
        }
        // Only the last child is tested here, since any other has a sibling after it.
        if (!s.children.empty() && s.children.back().mask)
            fail(item(path, s.children.size() - 1), "a mask needs a child after it to mask");
    }

    // Not owned: the LibraryFile must outlive the parser. parseLibraryJson keeps it as a local and
    // uses the parser for one call only.
    LibraryFile& m_file;
};

} // namespace

std::optional<std::uint32_t> parseColor(std::string_view text)
{
    // Exactly seven characters, so the short form "#abc", a form with alpha and a missing "#" all
    // give nothing. Upper and lower case digits may be mixed.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    for (char ch : text.substr(1)) {
        int digit;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits, so "#1a2B3c" ends as 0x1A2B3C. Six
        // digits fill 24 bits, and the top byte stays 0.
        value = value << 4 | std::uint32_t(digit);
    }
    return value;
}

LibraryFile parseLibraryJson(std::string_view text, std::string source)
{
    LibraryFile file;
    file.source = std::move(source);
    try {
        // Comments are accepted in library files although plain JSON has none. A syntax error
        // throws, and the handler below turns it into an error line, so broken text does not throw
        // out of this function.
        const json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                                      /*ignore_comments=*/true);
        Parser(file).parseRoot(root);
    } catch (const json::parse_error& e) {
        // what() is "[json.exception.parse_error.101] parse error at line 3, column 7: ...".
        std::string what = e.what();
        // Removes the library's bracketed prefix so that the message starts at "parse error at
        // line ...". Text that does not have this form is kept as it is.
        if (auto close = what.find("] "); what.starts_with("[json.exception") && close != std::string::npos)
            what.erase(0, close + 2);
        file.errors.push_back(what);
    } catch (const std::exception& e) {
        file.errors.push_back(std::string("cannot read the file: ") + e.what());
    }
    // Partly read contents must not be used, so all four lists go together; symbolPaths has to
    // stay in step with symbols. The source and the errors remain for the caller's report.
    if (!file.ok()) {
        file.symbols.clear();
        file.symbolPaths.clear();
        file.bitmaps.clear();
        file.references.clear();
    }
    return file;
}

namespace {

// Names offered by the files still accepted. The symbol pointers refer into the LibraryFile
// vectors, so those must not grow or move while an index is in use; the checks below add only to
// the error lists.
struct BatchIndex {
    std::map<std::string, const SymbolData*, std::less<>> symbols;
    std::set<std::string, std::less<>> bitmaps;
};

// Searches what `symbol` contains for `target`; `trail` ends with the way there.
bool contains(const SymbolData& symbol, std::string_view target, const BatchIndex& batch, const LoadedLibrary& loaded,
              std::set<std::string, std::less<>>& visited, std::vector<std::string>& trail)
{
    // A depth-first search. Only children of kind Symbol can lead further; shapes, texts and
    // bitmaps contain nothing.
    for (const auto& child : symbol.children) {
        if (child.kind != ChildSpec::Kind::Symbol)
            continue;
        if (child.symbol == target) {
            trail.push_back(child.symbol);
            return true;
        }
        // A symbol already searched without finding the target need not be searched again. This
        // also ends the recursion on a loop that misses the target: looking for A in A > B > C >
        // B, the second B is skipped.
        if (!visited.insert(child.symbol).second)
            continue;
        // The batch is asked before the library. A name known only as a registered class has no
        // symbol data, so `next` stays null and the search stops there.
        const SymbolData* next = nullptr;
        if (auto it = batch.symbols.find(child.symbol); it != batch.symbols.end())
            next = it->second;
        else if (loaded.symbol)
            next = loaded.symbol(child.symbol);
        if (!next)
            continue;
        trail.push_back(child.symbol);
        if (contains(*next, target, batch, loaded, visited, trail))
            return true;
        // Nothing was found below this child, so its name is taken back and the trail holds only
        // the current way down.
        trail.pop_back();
    }
    return false;
}

} // namespace

void checkLibraryFiles(std::vector<LibraryFile>& files, const LoadedLibrary& loaded)
{
    // 1. Names given twice: against the library, then against earlier files of the batch.
    std::map<std::string, std::string, std::less<>> classOwner, bitmapOwner;
    // Files are taken in the given order, so when two define the same name the earlier keeps it
    // and the later is reported.
    for (auto& f : files) {
        if (!f.ok())
            continue;
        for (std::size_t i = 0; i < f.symbols.size(); ++i) {
            const std::string& name = f.symbols[i].className;
            const SymbolData* existing = loaded.symbol ? loaded.symbol(name) : nullptr;
            // Duplicates inside one file were found while parsing, so only the library and earlier
            // files matter here.
            if (existing || classOwner.count(name)) {
                // A symbol that is already loaded may have no file noted; then `where` is empty
                // and the message ends after "already defined".
                const std::string& where = existing ? existing->file : classOwner.find(name)->second;
                f.errors.push_back(fmt::format("{}.class: class \"{}\" is already defined{}{}", f.symbolPaths[i], name,
                                               where.empty() ? "" : " in ", where));
            }
        }
        for (const auto& b : f.bitmaps) {
            // Each lookup in `loaded` may be left unset, so it is tested before it is called; an
            // unset one counts as knowing nothing.
            if (loaded.hasBitmap && loaded.hasBitmap(b.name))
                f.errors.push_back(fmt::format("{}: bitmap \"{}\" is already defined", b.path, b.name));
            else if (auto it = bitmapOwner.find(b.name); it != bitmapOwner.end())
                f.errors.push_back(fmt::format("{}: bitmap \"{}\" is already defined in {}", b.path, b.name, it->second));
        }
        // A file that just failed must not claim its names, or a later file with the same name
        // would be refused because of a definition that is never loaded.
        if (!f.ok())
            continue;
        for (const auto& s : f.symbols)
            classOwner.emplace(s.className, f.source);
        for (const auto& b : f.bitmaps)
            bitmapOwner.emplace(b.name, f.source);
    }

    // 2. References and self-containment, again each time a file drops out.
    for (bool dropped = true; dropped;) {
        // Repeats until a pass drops no file. If file 1 uses a symbol of file 2, and file 2 names
        // an unknown bitmap, the first pass drops file 2, the second drops file 1 and the third
        // changes nothing. Every repeat has lost at least one file, so the loop ends.
        dropped = false;
        // Rebuilt on each pass so that the names of dropped files disappear. Within a pass it
        // stays as it is, which makes the outcome independent of file order.
        BatchIndex batch;
        for (const auto& f : files)
            if (f.ok()) {
                for (const auto& s : f.symbols)
                    batch.symbols.emplace(s.className, &s);
                for (const auto& b : f.bitmaps)
                    batch.bitmaps.insert(b.name);
            }
        for (auto& f : files) {
            // Files that failed earlier are skipped, so their messages are not added again on the
            // next pass.
            if (!f.ok())
                continue;
            for (const auto& r : f.references) {
                if (r.kind == LibraryReference::Kind::Symbol) {
                    // A registered C++ class is enough for a symbol reference, even with no symbol
                    // data of that name.
                    const bool known = batch.symbols.count(r.name) || (loaded.symbol && loaded.symbol(r.name))
                                       || (loaded.isRegisteredClass && loaded.isRegisteredClass(r.name));
                    if (!known)
                        f.errors.push_back(fmt::format("{}: unknown symbol \"{}\"", r.path, r.name));
                } else if (!batch.bitmaps.count(r.name) && !(loaded.hasBitmap && loaded.hasBitmap(r.name))) {
                    f.errors.push_back(fmt::format("{}: unknown bitmap \"{}\"", r.path, r.name));
                }
            }
            for (std::size_t i = 0; i < f.symbols.size(); ++i) {
                // Fresh for every symbol, because "searched without success" holds only for one
                // target.
                std::set<std::string, std::less<>> visited;
                std::vector<std::string> trail{f.symbols[i].className};
                // The trail begins with the symbol itself and ends with it again: if A contains B
                // and B contains A, the message shows "A > B > A". When the two are in different
                // files, both are reported in the same pass.
                if (contains(f.symbols[i], f.symbols[i].className, batch, loaded, visited, trail)) {
                    std::string chain;
                    for (const auto& name : trail)
                        chain += (chain.empty() ? "" : " > ") + name;
                    f.errors.push_back(fmt::format("{}: symbol \"{}\" contains itself: {}", f.symbolPaths[i],
                                                   f.symbols[i].className, chain));
                }
            }
            // Another pass is needed, since files accepted so far may refer to names from this
            // one.
            if (!f.ok())
                dropped = true;
        }
    }
}

} // namespace rt
