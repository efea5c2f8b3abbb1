/*
 * Names a call's fields for visitors and reports a missing operation as text, the one mistake
 * checked here.
 */
#include "platform/Call.hpp"

#include "platform/FieldAdapters.hpp"

namespace furrow {

void Call::Fields(FieldVisitor& v) {
    v("target", target);
    v("component", component);
    v("operation", operation);
    v("argument", argument);
}

std::string Call::Problem() const {
    return operation.empty() ? "a call needs an \"operation\"" : std::string();
}

}  // namespace furrow
