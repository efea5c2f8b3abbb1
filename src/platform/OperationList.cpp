/*
 * Decides which listed operation runs and converts its text argument.
 */
#include "platform/OperationList.hpp"

#include <charconv>
#include <cstdlib>

namespace furrow {

bool OperationList::Match(std::string_view name) {
    if (collecting_) {
        names_.emplace_back(name);
        // Returning false while collecting keeps the operations from being run.
        return false;
    }
    // After one match, later entries with the same name are skipped.
    if (found_ || name != wanted_) return false;
    found_ = true;
    return true;
}

int OperationList::ArgumentAsInt() const {
    int value = 0;
    // Text without a leading number leaves 0; "12x" gives 12.
    std::from_chars(argument_.data(), argument_.data() + argument_.size(), value);
    return value;
}

float OperationList::ArgumentAsFloat() const {
    return std::strtof(std::string(argument_).c_str(), nullptr);
}

bool OperationList::ArgumentAsBool() const {
    return argument_ == "true" || argument_ == "1";
}

}  // namespace furrow
