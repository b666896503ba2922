#pragma once
// Class names of the game's types as texts: the full name with its namespace
// written with dots ("Rivercast.NetworkService"), and the name alone
// ("NetworkService"). Singletons name their scene objects with them.
#include <string>
#include <typeinfo>

namespace type_name_detail {
std::string Demangled(const std::type_info& type);
}

template <class T>
std::string FullTypeName() {
    const std::string demangled = type_name_detail::Demangled(typeid(T));
    std::string name;
    name.reserve(demangled.size());
    for (size_t i = 0; i < demangled.size(); ++i) {
        if (demangled.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += demangled[i];
        }
    }
    return name;
}

template <class T>
std::string ShortTypeName() {
    const std::string full = FullTypeName<T>();
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
