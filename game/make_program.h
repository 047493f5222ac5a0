// The program the runtimes host: the game's windows, created afresh for one run.
#pragma once

#include <memory>

#include "forms/application.h"

namespace pelorn {

std::unique_ptr<forms::Application> make_program(forms::Runtime& runtime);

}  // namespace pelorn
