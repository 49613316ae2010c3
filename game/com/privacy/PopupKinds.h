#pragma once
// Makes the element of a popup block from its kind prefix ("ctrl", "pic", "txt", ...).
#include <memory>
#include <string_view>

namespace com::privacy {

class VumEf;

// Null for a prefix that names no kind.
std::shared_ptr<VumEf> makePopupElement(std::string_view prefix);

} // namespace com::privacy
