#pragma once
// The shared library of named pictures: five bitmaps shared by every picture, and the vector
// backgrounds, made new at each request.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class BitmapData;
class Library;
class MovieClip;
} // namespace rt

namespace com::privacy {

class VumPicBase {
public:
    static VumPicBase& INS();

    std::map<std::string, std::shared_ptr<rt::BitmapData>, std::less<>> dicPic;

    std::shared_ptr<rt::BitmapData> getPic(std::string_view name) const;
    // "VecBgHoney" or "VecBgBlue"; null for other names.
    std::shared_ptr<rt::MovieClip> getVec(std::string_view name) const;

private:
    explicit VumPicBase(rt::Library* library);
    rt::Library* m_library;
};

} // namespace com::privacy
