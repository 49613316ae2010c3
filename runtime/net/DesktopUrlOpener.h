#pragma once
// Hands URLs to the desktop's opener program (xdg-open), found on PATH.
#include "runtime/net/UrlOpener.h"

#include <string>

namespace rt {

class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}

    // Starts the program with the encoded URL as its only argument (no shell) and returns
    // without waiting for it.
    bool open(std::string_view url) override;

private:
    std::string m_program;   // A name looked up on PATH, or a path with a '/'.
};

} // namespace rt
