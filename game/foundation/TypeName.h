#pragma once
// The bare class name of a type ("GameManager", also for Legacy::Projectile -> "Projectile"), for
// objects named after their type.
#include <string>
#include <typeinfo>

std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}
