#pragma once
// Maps a symbol's class name (byte for byte, also non-ASCII) to the C++ class behind it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class DisplayObject;

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;
    static ClassRegistry& instance();

    void add(std::string className, Factory factory) { m_factories[std::move(className)] = std::move(factory); }
    const Factory* find(std::string_view className) const;
    bool has(std::string_view className) const { return find(className) != nullptr; }

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

// Registers a C++ display class under a symbol class name at start-up:
//   RT_REGISTER_CLASS(GameMain, "GameMain");
#define RT_REGISTER_CLASS(Type, name)                                                          \
    static const bool rt_registered_##Type = [] {                                              \
        ::rt::ClassRegistry::instance().add(name, [] { return ::rt::make<Type>(); });          \
        return true;                                                                           \
    }()

} // namespace rt
