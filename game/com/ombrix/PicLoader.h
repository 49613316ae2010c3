#pragma once
// The house interstitial's pictures by reference (a URL or a built-in name): from memory,
// else from the JPEG cache under "ombrix/interstitialAds/images", else downloaded. A
// download is tried at most five times, with growing waits counted in frames; bitmaps that
// asked for a picture get it, at the size they asked for, when it arrives.
//
// The JPEG cache is read and written only while the storage right holds.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class Bitmap;
class BitmapData;
} // namespace rt

namespace com::ombrix {

class PicLoader {
public:
    static constexpr int LOADER_DELAY = 60;     // Frames of wait per try number.
    static constexpr int LOADER_MAX_TRY = 5;
    static constexpr const char* DIRECTORY = "ombrix/interstitialAds/images";

    // Root: the documents folder when externalWrite is set, else the app's storage.
    explicit PicLoader(bool externalWrite);
    ~PicLoader();
    PicLoader(const PicLoader&) = delete;
    PicLoader& operator=(const PicLoader&) = delete;

    // Gives the bitmap the picture, now when it is in memory, else when it has been read or
    // downloaded; bw, bh of -1 keep the picture's own width or height. An empty name does nothing.
    void replaceBmd(const std::shared_ptr<rt::Bitmap>& bitmap, int bw, int bh, const std::string& picUrl);

    // The cache file name of a reference: ":" "@", "/" "#", "." "$".
    static std::string fileName(std::string_view picUrl);
    std::shared_ptr<rt::BitmapData> picture(const std::string& name) const;
    bool isQueued(const std::string& picUrl) const;
    std::size_t queueSize() const;
    bool externalWrite() const;

    static void debugLog(const std::string&) {}

private:
    struct State;
    std::shared_ptr<State> m_state;   // Callbacks hold it weakly.
};

} // namespace com::ombrix
