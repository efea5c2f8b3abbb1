#pragma once
// The mark of an operation that the game declares now and builds later, as the first line of its
// body: FURROW_LATER_WORK(PlayerScript::SowFunc, "farming actions"). The compiler checks that the
// operation exists and that a concern is named; nothing of it runs. tests/level/LaterWorkTest.cpp
// reads every mark in src/ and compares them with the list of operations still to build, so building
// one means taking it off that list, and none is forgotten.
// `&(Class::Operation)` would not name a member, hence the bare argument.
#define FURROW_LATER_WORK(operation, concern)                                       \
    static_assert(sizeof(concern) > 1, "name the concern that builds " #operation); \
    static_cast<void>(&operation)  // NOLINT(bugprone-macro-parentheses)
