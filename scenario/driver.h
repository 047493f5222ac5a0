// The scenario driver: plays scripts of a person's input and of looks inside against a program
// on the headless runtime, and prints what a person would notice.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/runtime.h"

namespace scenario {

using ProgramFactory = std::function<std::unique_ptr<forms::Application>(forms::Runtime&)>;

enum Status : int {
    kPassed = 0,
    kExpectFailed = 1,
    kScriptWrong = 2,
};

struct Options {
    // A refused input prints "[refused] REASON" and the script goes on.
    bool keep_going = false;
};

// Plays one script, reading a line at a time and flushing `out` before each read, so another
// program can drive it line by line. The last line printed is "PASS NAME" or
// "FAIL NAME:LINE: reason".
Status run_script(std::istream& in, std::ostream& out, const std::string& name, const ProgramFactory& make_program,
                  Options options = {});

// The command line: [--keep-going] FILE...; "-" reads `in`. Returns the worst status of the files.
int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                     const ProgramFactory& make_program);

}  // namespace scenario
