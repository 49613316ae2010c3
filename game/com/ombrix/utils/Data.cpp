/*
 * Keeps named texts in one local store, which every call fetches again through store(). Without a
 * store service, save and clear do nothing and load gives none.
 */
#include "game/com/ombrix/utils/Data.h"

#include "runtime/core/Services.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"

namespace com::ombrix::utils {
namespace {

std::shared_ptr<rt::LocalStore> store()
{
    auto* stores = rt::services().stores;
    return stores ? stores->getLocal(Data::STORE) : nullptr;
}

} // namespace

void Data::save(const std::string& name, const std::string& value)
{
    if (auto s = store()) {
        s->data()[name] = value;
        (void)s->flush();
    }
}

std::optional<std::string> Data::load(const std::string& name)
{
    auto s = store();
    // The shape is tested before the lookup, so a store whose data is not an object reads as
    // empty.
    if (!s || !s->data().is_object())
        return std::nullopt;
    const auto it = s->data().find(name);
    if (it == s->data().end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

void Data::clear()
{
    if (auto s = store())
        (void)s->clear();
}

} // namespace com::ombrix::utils
