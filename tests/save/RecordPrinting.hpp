/*
 * Teaches GoogleTest to print the save's record types when a comparison fails. The printers are
 * overloads of PrintTo in furrow, where argument-dependent lookup finds them, and those for
 * entries wrap the one entry in a list and pass it to its record's own Encode. A test that
 * compares these types should include this header, so that all tests print a type the same way.
 */
#pragma once
// Readable failures for the save's tests: a decoded entry prints as the record text it encodes to,
// a skipped entry as where and why.
#include <ostream>

#include "save/CraftingEquipmentRecord.hpp"
#include "save/CropRecord.hpp"
#include "save/FarmTreeRecord.hpp"
#include "save/InventoryRecord.hpp"
#include "save/RecordFields.hpp"
#include "save/StorageBoxRecord.hpp"
#include "save/TilledGroundRecord.hpp"
#include "save/TorchRecord.hpp"

namespace furrow {

inline const char* ProblemName(RecordProblem problem) {
    // There is no default case, so a compiler that checks switches can warn when a new problem is
    // added without a name here.
    switch (problem) {
        case RecordProblem::TooFewFields:
            return "too few fields";
        case RecordProblem::TooManyFields:
            return "too many fields";
        case RecordProblem::NotANumber:
            return "not a number";
        case RecordProblem::OutOfRange:
            return "out of range";
        case RecordProblem::NotABool:
            return "not a boolean";
        case RecordProblem::EmptyName:
            return "empty name";
        case RecordProblem::NoSlotLeft:
            return "no slot left";
    }
    // Reached only by a value that matches none of the cases.
    return "?";
}

inline void PrintTo(RecordProblem problem, std::ostream* os) {
    *os << ProblemName(problem);
}
// For example "entry 3 field 1: not a number", with both numbers counted from 0 as in the record.
inline void PrintTo(const SkippedEntry& s, std::ostream* os) {
    *os << "entry " << s.entry << " field " << s.field << ": " << ProblemName(s.problem);
}
inline void PrintTo(const TorchRecord::Entry& e, std::ostream* os) {
    *os << TorchRecord::Encode({e});
}
inline void PrintTo(const TilledGroundRecord::Entry& e, std::ostream* os) {
    *os << TilledGroundRecord::Encode({e});
}
inline void PrintTo(const CropRecord::Entry& e, std::ostream* os) {
    *os << CropRecord::Encode({e});
}
inline void PrintTo(const CraftingEquipmentRecord::Entry& e, std::ostream* os) {
    *os << CraftingEquipmentRecord::Encode({e});
}
inline void PrintTo(const FarmTreeRecord::Entry& e, std::ostream* os) {
    *os << FarmTreeRecord::Encode({e});
}
inline void PrintTo(const StorageBoxRecord::Entry& e, std::ostream* os) {
    *os << StorageBoxRecord::Encode({e});
}
inline void PrintTo(const InventoryRecord::Item& e, std::ostream* os) {
    *os << InventoryRecord::Encode({e});
}

}  // namespace furrow
