// The scenario driver on the demonstration program, for the driver's own scripts.
#include <iostream>
#include <string>
#include <vector>

#include "scenario/driver.h"
#include "tests/demo/demo_program.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return scenario::run_command_line(args, std::cin, std::cout, std::cerr, pelorn::make_demo_program);
}
