/*
 * Draws the stage once in software, encodes the pixels as PNG in memory and only then opens the
 * output, so a failed encoding leaves an existing file as it was.
 */
#include "runtime/render/Screenshot.h"

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/image/Codec.h"
#include "runtime/render/Renderer.h"

#include <fstream>

namespace rt {

bool writeStagePng(const Stage& stage, const std::filesystem::path& path)
{
    // A new renderer has no earlier frame to compare with, so render() draws and its result needs
    // no check.
    Renderer renderer;
    Pixels frame;
    renderer.render(stage, frame);
    const std::vector<std::uint8_t> bytes = encodePng(frame);
    if (bytes.empty()) {
        logf("[rt.render] cannot encode the screenshot for {}", path.string());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes buffered bytes, so the one test below covers a failed open, write or flush.
    out.close();
    if (!out) {
        logf("[rt.render] cannot write the screenshot {}", path.string());
        return false;
    }
    return true;
}

} // namespace rt
