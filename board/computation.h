// The value of one capture: the landing square's operation on the two chips' numbers.
#pragma once

#include "forms/registry.h"

namespace pelorn {

class Program;

class ComputationModule {
public:
    explicit ComputationModule(Program& program) : prog(program) {}

    double compute_capture(double landing, double captured);

    void register_names(forms::Registry& r);

    Program& prog;
};

}  // namespace pelorn
