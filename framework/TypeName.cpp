/*
 * Turns a type's runtime name into readable C++ text, or returns the raw name when demangling
 * fails.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace type_name_detail {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the text with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

} // namespace type_name_detail
