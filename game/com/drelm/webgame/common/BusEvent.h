#pragma once
// The one event that a bus send hands to every callback of the type. It never travels the
// display tree (no bubbling, not cancelable).
#include "runtime/core/Event.h"

#include <any>
#include <optional>
#include <string>

namespace com::drelm::webgame::common {

class BusEvent : public rt::Event {
public:
    static constexpr const char* PARAM_EVENT = "paramEvent";

    // An empty `data` is "no data"; 0 is a value.
    explicit BusEvent(std::string type = PARAM_EVENT, std::any data = {}, std::optional<std::string> dataType = {},
                      std::optional<std::string> copyEvent = {});

    const std::any& data() const { return m_data; }
    bool hasData() const { return m_data.has_value(); }
    const std::optional<std::string>& dataType() const { return m_dataType; }
    const std::optional<std::string>& copyEvent() const { return m_copyEvent; }

    // The data as an integer, fraction cut: numbers, bools, numeric text and JSON numbers;
    // anything else (and no data) gives 0.
    int dataAsInt() const;
    // The data's text form for log lines ("null" without data).
    std::string dataText() const;

    std::string toString() const override { return "[BusEvent type=\"" + type() + "\"]"; }

private:
    std::any m_data;
    std::optional<std::string> m_dataType;
    std::optional<std::string> m_copyEvent;
};

// Text form and integer value of any payload, as BusEvent gives them for its data.
std::string anyText(const std::any& value);
int anyToInt(const std::any& value);

} // namespace com::drelm::webgame::common
