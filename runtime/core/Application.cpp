#include "runtime/core/Application.h"

namespace rt {

Application& Application::instance()
{
    // Never destroyed: listeners and the broadcast registry may outlive static destruction.
    static Application* s_app = new Application;
    return *s_app;
}

void Application::exit(int code)
{
    m_exitRequested = true;
    m_exitCode = code;
}

} // namespace rt
