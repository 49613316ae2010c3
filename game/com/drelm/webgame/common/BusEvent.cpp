/*
 * Carries one bus message and turns its untyped payload into an integer or a text. The payload is
 * a std::any, so both conversions try one stored type after another until one matches. The event's
 * accessors hand their data to the same free functions that serve a bare payload. Neither
 * conversion reports a failure; an unlisted type gives 0 or a fixed text.
 */
#include "game/com/drelm/webgame/common/BusEvent.h"

#include "runtime/storage/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace com::drelm::webgame::common {
namespace {

// Converting a double outside int's range is undefined in C++, so it is clamped first: 3.9 gives
// 3, -3.9 gives -3, 1e12 gives the largest int, NaN and infinity give 0.
int truncToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

// strtod reads a leading number and ignores what follows: "12px" gives 12, "1e3" gives 1000, "abc"
// gives 0.
int textToInt(const std::string& s)
{
    const char* begin = s.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end == begin ? 0 : truncToInt(v);
}

} // namespace

BusEvent::BusEvent(std::string type, std::any data, std::optional<std::string> dataType,
                   std::optional<std::string> copyEvent)
    : rt::Event(std::move(type), false, false), m_data(std::move(data)), m_dataType(std::move(dataType)),
      m_copyEvent(std::move(copyEvent))
{
}

int BusEvent::dataAsInt() const { return anyToInt(m_data); }
std::string BusEvent::dataText() const { return anyText(m_data); }

int anyToInt(const std::any& v)
{
    if (!v.has_value())
        return 0;
    // any_cast matches the exact stored type without converting, so a short, for one, falls
    // through to the final 0.
    if (auto* p = std::any_cast<int>(&v)) return *p;
    if (auto* p = std::any_cast<long>(&v)) return truncToInt(double(*p));
    if (auto* p = std::any_cast<long long>(&v)) return truncToInt(double(*p));
    if (auto* p = std::any_cast<unsigned>(&v)) return truncToInt(double(*p));
    if (auto* p = std::any_cast<unsigned long>(&v)) return truncToInt(double(*p));
    if (auto* p = std::any_cast<double>(&v)) return truncToInt(*p);
    if (auto* p = std::any_cast<float>(&v)) return truncToInt(*p);
    if (auto* p = std::any_cast<bool>(&v)) return *p ? 1 : 0;
    if (auto* p = std::any_cast<std::string>(&v)) return textToInt(*p);
    if (auto* p = std::any_cast<const char*>(&v)) return *p ? textToInt(*p) : 0;
    if (auto* p = std::any_cast<rt::Value>(&v)) {
        if (p->is_number()) return truncToInt(p->get<double>());
        if (p->is_boolean()) return p->get<bool>() ? 1 : 0;
        if (p->is_string()) return textToInt(p->get<std::string>());
    }
    return 0;
}

std::string anyText(const std::any& v)
{
    if (!v.has_value())
        return "null";
    if (auto* p = std::any_cast<int>(&v)) return std::to_string(*p);
    if (auto* p = std::any_cast<long>(&v)) return std::to_string(*p);
    if (auto* p = std::any_cast<long long>(&v)) return std::to_string(*p);
    if (auto* p = std::any_cast<unsigned>(&v)) return std::to_string(*p);
    if (auto* p = std::any_cast<unsigned long>(&v)) return std::to_string(*p);
    // fmt writes the shortest text that reads back as the same number: 2.5, where std::to_string
    // would give 2.500000.
    if (auto* p = std::any_cast<double>(&v)) return fmt::format("{}", *p);
    if (auto* p = std::any_cast<float>(&v)) return fmt::format("{}", *p);
    if (auto* p = std::any_cast<bool>(&v)) return *p ? "true" : "false";
    if (auto* p = std::any_cast<std::string>(&v)) return *p;
    if (auto* p = std::any_cast<const char*>(&v)) return *p ? *p : "null";
    // dump() would put JSON quotes around a string, so a string is taken out directly.
    if (auto* p = std::any_cast<rt::Value>(&v)) return p->is_string() ? p->get<std::string>() : p->dump();
    return "[object Object]";
}

} // namespace com::drelm::webgame::common
