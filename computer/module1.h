// The computer player's module and its public state.
#pragma once

#include "forms/value.h"

namespace pelorn {

class ComputerModule {
public:
    // Whether blue moves first, as the setup dialog's first-move button last showed it.
    forms::Value BlueFirst;
};

}  // namespace pelorn
