/*
 * Passes the arguments after the program name, plus the standard streams, to the scenario driver
 * and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "game/make_program.h"
#include "scenario/driver.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return scenario::run_command_line(args, std::cin, std::cout, std::cerr, pelorn::make_program);
}
