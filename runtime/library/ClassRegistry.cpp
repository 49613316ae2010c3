/*
 * Keeps the one table of display class factories and finds an entry by name.
 */
#include "runtime/library/ClassRegistry.h"

namespace rt {

ClassRegistry& ClassRegistry::instance()
{
    // Built on the first call, so registration works in whatever order static initialisers run.
    static ClassRegistry* s_registry = new ClassRegistry;   // Filled by static initialisers.
    return *s_registry;
}

const ClassRegistry::Factory* ClassRegistry::find(std::string_view className) const
{
    auto it = m_factories.find(className);
    return it == m_factories.end() ? nullptr : &it->second;
}

} // namespace rt
