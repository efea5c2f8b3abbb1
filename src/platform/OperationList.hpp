#pragma once
// The operations of a component that buttons and animation events may call by name.
// A component lists them once in Operations(); Invoke() walks that list to find the one asked for.
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class GameObject;

class OperationList {
public:
    // Looks for `wanted`; when found, calls it with `argument` converted to its parameter type. An
    // operation that takes an object is given `caller`, the object whose button ran the call (an
    // inventory slot tells its panel which slot was tapped); without a caller it is found but not run.
    OperationList(std::string_view wanted, std::string_view argument, GameObject* caller = nullptr)
        : wanted_(wanted), argument_(argument), caller_(caller) {}
    // Collects the names only.
    OperationList() : collecting_(true) {}

    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)()) {
        if (Match(name)) (self->*fn)();
        return *this;
    }
    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)(std::string)) {
        if (Match(name)) (self->*fn)(std::string(argument_));
        return *this;
    }
    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)(const std::string&)) {
        if (Match(name)) (self->*fn)(std::string(argument_));
        return *this;
    }
    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)(int)) {
        if (Match(name)) (self->*fn)(ArgumentAsInt());
        return *this;
    }
    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)(float)) {
        if (Match(name)) (self->*fn)(ArgumentAsFloat());
        return *this;
    }
    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)(bool)) {
        if (Match(name)) (self->*fn)(ArgumentAsBool());
        return *this;
    }

    template <class C>
    OperationList& operator()(std::string_view name, C* self, void (C::*fn)(GameObject&)) {
        if (Match(name) && caller_) (self->*fn)(*caller_);
        return *this;
    }

    bool Found() const { return found_; }
    const std::vector<std::string>& Names() const { return names_; }

private:
    bool Match(std::string_view name);
    int ArgumentAsInt() const;
    float ArgumentAsFloat() const;
    bool ArgumentAsBool() const;

    std::string_view wanted_;
    std::string_view argument_;
    GameObject* caller_ = nullptr;
    bool collecting_ = false;
    bool found_ = false;
    std::vector<std::string> names_;
};

}  // namespace furrow
