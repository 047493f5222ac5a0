// The error number a statement raised: the check most tests of failure make.
#pragma once

#include "forms/errors.h"

namespace testing_support {

// 0 when the statement raised no run-time error.
template <class F>
int error_of(F&& statement)
{
    try {
        statement();
    } catch (const forms::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testing_support
