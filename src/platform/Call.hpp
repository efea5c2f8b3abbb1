#pragma once
// A designer-set call: what a button press or a slider drag runs.
#include <string>

#include "platform/ObjectTable.hpp"

namespace furrow {

struct Call {
    ObjectId target;        // the object whose components are called; empty means the caller's own object
    std::string component;  // class name; empty means every component that has the operation
    std::string operation;
    std::string argument;
};

}  // namespace furrow
