/*
 * Maps the runtime's error numbers to their messages. It also builds the single exception type
 * thrown for each run-time error, carrying either that standard message or a description the
 * caller supplies.
 */
#include "forms/errors.h"

#include <utility>

namespace forms {

std::string error_message(int number)
{
    switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 53: return "File not found";
    case 380: return "Invalid property value";
    case 400: return "Form already displayed; can't show modally";
    case 40006: return "Wrong protocol or connection state for the requested transaction or request";
    // Any number not listed gets the generic application-defined message.
    default: return "Application-defined or object-defined error";
    }
}

RuntimeError::RuntimeError(int number) : number_(number), description_(error_message(number)) {}

RuntimeError::RuntimeError(int number, std::string description)
    : number_(number), description_(std::move(description))
{
}

void raise(int number) { throw RuntimeError(number); }

}  // namespace forms
