#include "board/computation.h"

#include "game/program.h"

namespace pelorn {

double ComputationModule::compute_capture(double, double) { return 0; }
void ComputationModule::register_names(forms::Registry&) {}

}  // namespace pelorn
