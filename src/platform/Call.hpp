#pragma once
// A designer-set call: what a button press or a slider drag runs. It is a record, so content, copies
// and the dump handle a list of calls like any other list of records.
#include <string>

#include "platform/Ref.hpp"

namespace furrow {

class FieldVisitor;

struct Call {
    Ref<GameObject> target;  // the object whose components are called; none means the caller's own object
    std::string component;   // class name; empty means every component that has the operation
    std::string operation;
    std::string argument;

    void Fields(FieldVisitor& v);
    // Empty when the call can run; a call without an operation does nothing, so content naming one
    // has a mistake in it.
    std::string Problem() const;
};

}  // namespace furrow
