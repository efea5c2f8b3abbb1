#pragma once
// Makes components by class name, for content loaded from data.
#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.hpp"

namespace furrow {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registers a class under its name; a name registered twice is a programming error.
    template <class T>
    void Add() {
        [[maybe_unused]] const bool added =
            factories_.emplace(std::string(T::kClassName), [] { return std::make_unique<T>(); }).second;
        assert(added && "a component class is registered once");
    }
    std::unique_ptr<Component> Make(const std::string& className) const;
    bool Has(const std::string& className) const { return factories_.count(className) > 0; }
    std::vector<std::string> Names() const;

    // A registry that knows every engine component.
    static ComponentRegistry WithEngineComponents();

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace furrow
