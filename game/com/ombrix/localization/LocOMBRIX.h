#pragma once
// The promotion library's dictionary: three keys, the game's 27 rows with the library's own
// files (LocOMBRIX_<suffix>), English as the fallback, one object for the whole run.
#include "game/com/ombrix/localization/LocalizationVum.h"

namespace com::ombrix::localization {

class LocOMBRIX : public LocalizationVum {
public:
    static constexpr const char* IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr const char* IDS_TR_INSTALL = "IDS_TR_INSTALL";
    static constexpr const char* IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";

    static constexpr const char* kClassName = "LocOMBRIX";
    static constexpr const char* kFilePrefix = "LocOMBRIX_";

    LocOMBRIX();

    // The one object, made at the first access (INS and instance are the same).
    static LocOMBRIX& INS();
    static LocOMBRIX& instance() { return INS(); }
    static void resetInstanceForTests();
};

} // namespace com::ombrix::localization
