/*
 * Fills one plug-in set from the fakes and swaps it into services() for the lifetime of the
 * object, remembering the pointer that was there before.
 */
#include "runtime/testing/FakePlugins.h"

#include "runtime/core/Services.h"

namespace rt::testing {

FakePlugins::FakePlugins() : m_previous(services().plugins)
{
    m_plugins.ads = ads;
    m_plugins.consent = consent;
    m_plugins.applicationServices = applicationServices;
    m_plugins.advertisingId = advertisingId;
    m_plugins.reachability = reachability;
    m_plugins.push = push;
    m_plugins.appRater = appRater;
    m_plugins.appGroups = appGroups;
    m_plugins.extensions = extensions;
    m_plugins.networkInterfaces = networkInterfaces;
    m_plugins.imageEncoder = imageEncoder;
    services().plugins = &m_plugins;
}

FakePlugins::~FakePlugins()
{
    // Put the old set back only if ours is still installed; a set that someone else installed in
    // the meantime is left alone.
    if (services().plugins == &m_plugins)
        services().plugins = m_previous;
}

} // namespace rt::testing
