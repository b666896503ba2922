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
    std::string name = type_name_detail::Demangled(typeid(T));
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

template <class T>
std::string ShortTypeName() {
    const std::string full = FullTypeName<T>();
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
