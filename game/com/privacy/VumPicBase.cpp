/*
 * Loads the named bitmaps once for each library and hands out shared pointers to them, while
 * vector clips are created on request. INS replaces the instance when the current library changes,
 * so a reference from it must not be kept across such a change.
 */
#include "game/com/privacy/VumPicBase.h"

#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"

namespace com::privacy {

VumPicBase& VumPicBase::INS()
{
    static std::unique_ptr<VumPicBase> s_ins;
    // Made again for another library (each test player has its own).
    if (!s_ins || s_ins->m_library != rt::services().library)
        s_ins.reset(new VumPicBase(rt::services().library));
    return *s_ins;
}

VumPicBase::VumPicBase(rt::Library* library) : m_library(library)
{
    // Without a library the map stays empty and getPic returns null for every name.
    if (!library)
        return;
    for (const char* name : {"BmpBgDark", "BmpBgHoney", "BmpBtnHoney", "BmpFlagUp", "BmpFlagDown"})
        dicPic[name] = library->bitmap(name);
}

std::shared_ptr<rt::BitmapData> VumPicBase::getPic(std::string_view name) const
{
    const auto it = dicPic.find(name);
    return it == dicPic.end() ? nullptr : it->second;
}

std::shared_ptr<rt::MovieClip> VumPicBase::getVec(std::string_view name) const
{
    if ((name != "VecBgHoney" && name != "VecBgBlue") || !m_library || !m_library->exists(name))
        return nullptr;
    return m_library->createAs<rt::MovieClip>(name);
}

} // namespace com::privacy
