/*
 * Checks how rt::Library turns loaded symbols, registered C++ classes and bitmap entries into live
 * objects. A shared JSON text supplies the symbols, and a probe class copies what it can see while
 * its constructor runs. The tests then read those copies to show that name, parent and symbol are
 * in place before construction and do not leak into the next object made. The bitmap test uses a
 * temporary asset folder and counts log lines.
 */
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/image/Codec.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using rt::testing_library::TempAssets;
using rt::testing_library::UseLibrary;

namespace {

// Records what its constructor could see.
struct Probe : rt::MovieClip {
    // These calls run in the constructor body, so they give useful answers only if the library has
    // set up the context before the factory runs. Copying them keeps a later assignment from
    // hiding a late setup. The nested Shape is made while that context is in use and must not take
    // the probe's name.
    Probe()
    {
        seenName = name();
        seenParent = parent();
        seenSymbol = symbol();
        seenFrames = totalFrames();
        helper = rt::make<rt::Shape>();
    }
    std::string seenName;
    // Does not own the parent; the test only compares the address.
    rt::DisplayObjectContainer* seenParent = nullptr;
    rt::SymbolPtr seenSymbol;
    int seenFrames = 0;
    std::shared_ptr<rt::Shape> helper;
};

// Runs during static initialisation, ahead of the tests. LibTestProbe also has a symbol in
// kLibrary, LibTestCodeOnly has none, and the LibTestNull factory returns an empty pointer to
// reach the branch where a known class yields nothing.
const bool s_registered = [] {
    rt::ClassRegistry::instance().add("LibTestProbe", [] { return rt::make<Probe>(); });
    rt::ClassRegistry::instance().add("LibTestCodeOnly", [] { return rt::make<Probe>(); });
    rt::ClassRegistry::instance().add("LibTestNull", [] { return std::shared_ptr<rt::DisplayObject>(); });
    return true;
}();

// Covers the pairings of symbol and class: LibTestProbe has both, while the other two symbols have
// no C++ class and must fall back to a plain clip. The non-ASCII name checks that class names pass
// through unchanged. The child "probe" is the timeline route to a registered class.
const char* kLibrary = R"({"symbols": [
    {"class": "LibTestProbe", "frames": 2, "labels": {"a": 1, "b": 2}},
    {"class": "元件10copy_114", "frames": 3, "labels": {"intro": 1},
     "children": [{"name": "bg", "shape": {"rect": [0, 0, 10, 10], "fill": "#FF0000"}},
                  {"name": "probe", "symbol": "LibTestProbe", "x": 5}]},
    {"class": "Flat", "base": "Sprite", "children": [{"name": "t", "text": {"text": "hi"}}]}
]})";

} // namespace

TEST(LibraryCreate, ASymbolWithoutAClassBecomesAClipWithItsData)
{
    rt::Library lib;
    ASSERT_TRUE(lib.loadText(kLibrary, "t.json"));
    UseLibrary use(lib);

    auto clip = lib.createAs<rt::MovieClip>("元件10copy_114");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->className(), "元件10copy_114");
    EXPECT_EQ(clip->toString(), "[object 元件10copy_114]");
    EXPECT_EQ(clip->symbol(), lib.symbol("元件10copy_114"));
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_TRUE(clip->hasLabel("intro"));
    EXPECT_TRUE(clip->getChildByName("bg"));
    auto* probe = clip->childAs<Probe>("probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->x(), 5);

    // The base "Sprite" does not change the type produced: the cast to MovieClip still works, with
    // a single frame.
    auto flat = lib.createAs<rt::MovieClip>("Flat");
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->totalFrames(), 1);
    EXPECT_EQ(flat->className(), "Flat");
    EXPECT_TRUE(flat->getChildByName("t"));
}

TEST(LibraryCreate, ARegisteredClassSeesNameParentAndSymbolInItsConstructor)
{
    rt::Library lib;
    ASSERT_TRUE(lib.loadText(kLibrary, "t.json"));
    UseLibrary use(lib);

    auto parent = lib.createAs<rt::MovieClip>("元件10copy_114");
    ASSERT_TRUE(parent);
    // As a timeline child.
    auto* child = parent->childAs<Probe>("probe");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->seenName, "probe");
    // The parent's address must already be known while the child is being built, although the
    // parent itself is still being filled with its timeline children.
    EXPECT_EQ(child->seenParent, parent.get());
    EXPECT_EQ(child->seenSymbol, lib.symbol("LibTestProbe"));
    EXPECT_EQ(child->seenFrames, 2);
    EXPECT_EQ(child->className(), "LibTestProbe");
    EXPECT_EQ(child->helper->name(), "");   // Made inside the constructor: no context of its own.

    // Made by name, with a context.
    rt::ConstructionContext context;
    context.name = "byName";
    context.parent = parent.get();
    context.span = 7;
    auto probe = std::dynamic_pointer_cast<Probe>(lib.create("LibTestProbe", context));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->seenName, "byName");
    EXPECT_EQ(probe->seenParent, parent.get());
    EXPECT_EQ(probe->timelineSpan(), 7);

    // A class that only exists in C++.
    auto codeOnly = lib.createAs<Probe>("LibTestCodeOnly");
    ASSERT_TRUE(codeOnly);
    // Without a symbol there is no timeline data, so the probe sees a null symbol and one frame,
    // yet exists() accepts the name.
    EXPECT_FALSE(codeOnly->seenSymbol);
    EXPECT_EQ(codeOnly->seenFrames, 1);
    EXPECT_EQ(codeOnly->className(), "LibTestCodeOnly");
    EXPECT_TRUE(lib.exists("LibTestCodeOnly"));

    // Nothing is left pending for the next object.
    EXPECT_EQ(rt::make<rt::Shape>()->name(), "");
}

TEST(LibraryCreate, UnknownClassesAreLoggedAndGiveNull)
{
    rt::Library lib;
    rt::LogCapture log;
    EXPECT_FALSE(lib.exists("Nope"));
    EXPECT_EQ(lib.create("Nope"), nullptr);
    EXPECT_EQ(lib.create("LibTestNull"), nullptr);
    // The exact list also proves that exists() logs nothing. The two texts separate a name that is
    // not known from a factory that returned null.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[rt.library] unknown class Nope",
                                                       "[rt.library] class LibTestNull made no object"}));
    // A failed create must clear its pending context too, or this Shape would pick it up.
    EXPECT_EQ(rt::make<rt::Shape>()->name(), "");
}

TEST(LibraryBitmap, FilesPlaceholdersAndFallbacks)
{
    TempAssets assets;
    rt::Pixels pixels = rt::Pixels::make(2, 1);
    pixels.at(0, 0) = rt::premultipliedArgb(255, 255, 0, 0);
    pixels.at(1, 0) = rt::premultipliedArgb(255, 0, 255, 0);
    const auto png = rt::encodePng(pixels);
    assets.write("images/sub/pic.png", std::string(png.begin(), png.end()));
    assets.write("images/broken.png", "not a picture");
    rt::Library lib(assets.path());
    // Loading succeeds although gone.png is absent and broken.png is no picture: files are opened
    // on the first bitmap() call, not here. File names are relative to the images folder.
    ASSERT_TRUE(lib.loadText(R"({"bitmaps": {
        "Pic": {"file": "sub/pic.png"}, "Flat": {"width": 4, "height": 3, "color": "#102030"},
        "Broken": {"file": "broken.png"}, "Gone": {"file": "gone.png"}}})", "t.json"));
    rt::LogCapture log;

    auto pic = lib.bitmap("Pic");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 2);
    EXPECT_EQ(pic->height(), 1);
    EXPECT_EQ(pic->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel32(1, 0), 0xFF00FF00u);
    // The same object comes back, so a change to its pixels is visible to later callers.
    EXPECT_EQ(lib.bitmap("Pic"), pic);

    auto flat = lib.bitmap("Flat");
    EXPECT_EQ(flat->width(), 4);
    EXPECT_EQ(flat->height(), 3);
    // (3, 2) is the last pixel of the 4 by 3 placeholder, so the fill reaches the far corner. The
    // colour is made opaque.
    EXPECT_EQ(flat->getPixel32(3, 2), 0xFF102030u);
    EXPECT_TRUE(log.lines().empty());

    // Never null; each problem is logged once.
    for (const char* name : {"Broken", "Gone", "Undeclared"}) {
        // Asking twice shows that a failure is remembered: three names and six calls must leave
        // three log lines.
        for (int i = 0; i < 2; ++i) {
            auto fallback = lib.bitmap(name);
            ASSERT_TRUE(fallback) << name;
            EXPECT_EQ(fallback->width(), 32) << name;
            EXPECT_EQ(fallback->getPixel32(5, 5), 0xFFFF00FFu) << name;
        }
    }
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.lines()[0].starts_with("[rt.library] bitmap \"Broken\": ")) << log.lines()[0];
    EXPECT_TRUE(log.lines()[1].starts_with("[rt.library] bitmap \"Gone\": cannot read ")) << log.lines()[1];
    EXPECT_EQ(log.lines()[2], "[rt.library] unknown bitmap \"Undeclared\"");
}
