// A small program with every kind of control, for the tests of the runtimes and the driver.
#pragma once

#include <memory>

#include "forms/application.h"

namespace pelorn {

std::unique_ptr<forms::Application> make_demo_program(forms::Runtime& runtime);

}  // namespace pelorn
