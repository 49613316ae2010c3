/*
 * Hangs the dictionary and its text function on the root clip as two properties, and reads them
 * back for callers that know only the root.
 */
#include "game/localization/RootText.h"

#include "game/localization/LocalizationGAMETITLE.h"

namespace localization {

LocTx locTextOf(const std::shared_ptr<LocalizationGAMETITLE>& loc)
{
    // The weak reference keeps a stored copy of this function from prolonging the dictionary's
    // life.
    return [weak = std::weak_ptr<LocalizationGAMETITLE>(loc)](rt::TextField* tf, const std::string& dicKey, int maxLine,
                                                              bool setY, const std::string& toCase, bool toCenter) {
        if (auto dictionary = weak.lock())
            dictionary->locText(tf, dicKey, maxLine, setY, toCase, toCenter);
    };
}

std::shared_ptr<LocalizationGAMETITLE> attachToRoot(rt::DisplayObject& root)
{
    auto loc = rootLoc(&root);
    if (!loc) {
        loc = std::make_shared<LocalizationGAMETITLE>();
        root.setProp(kRootLoc, loc);
    }
    // Checked apart from the dictionary, so a text function set earlier is kept.
    if (!rootLocTx(&root))
        root.setProp(kRootLocTx, locTextOf(loc));
    return loc;
}

std::shared_ptr<LocalizationGAMETITLE> rootLoc(const rt::DisplayObject* root)
{
    return root ? root->propAs<std::shared_ptr<LocalizationGAMETITLE>>(kRootLoc) : nullptr;
}

// The result may be an empty function, which throws std::bad_function_call when called, so test it
// first.
LocTx rootLocTx(const rt::DisplayObject* root) { return root ? root->propAs<LocTx>(kRootLocTx) : LocTx(); }

} // namespace localization
