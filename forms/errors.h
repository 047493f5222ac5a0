// Run-time errors of the platform layer and the idioms handlers use to survive them.
#pragma once

#include <exception>
#include <string>

namespace forms {

// The old runtime's error numbers that this program can meet.
enum ErrorCode : int {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kAlreadyDisplayed = 400,
    kInvalidPropertyValue = 380,
    kCantMoveFocus = 5,        // reported as an invalid procedure call, as the old runtime did
    kSocketWrongState = 40006,
    kFileNotFound = 53,
};

// One exception type for every run-time error: the number and the runtime's message.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, std::string description);
    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
};

// The runtime's own message for an error number ("Type mismatch", ...).
std::string error_message(int number);

[[noreturn]] void raise(int number);

// Thrown by the runtime to end the program at once: no handler catches it, every frame unwinds.
struct EndProgram {};

// "Go on with the next statement": runs one statement and swallows a run-time error it raises.
// Returns false when the statement failed, so a caller can choose what a failed test means.
template <class F>
bool resume_next(F&& statement)
{
    try {
        statement();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// An If whose test fails counts as passed under "go on with the next statement".
template <class F>
bool test_or_true(F&& test)
{
    try {
        return static_cast<bool>(test());
    } catch (const RuntimeError&) {
        return true;
    }
}

// "Jump to the handler's own error branch": runs the body; on a run-time error runs the branch.
template <class Body, class Branch>
void on_error_goto(Body&& body, Branch&& branch)
{
    try {
        body();
    } catch (const RuntimeError& e) {
        branch(e);
    }
}

}  // namespace forms
