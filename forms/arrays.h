// Fixed arrays indexed as the old runtime did: an index outside the bounds is a run-time error.
#pragma once

#include <cstddef>

#include "forms/errors.h"

namespace forms {

template <class T, std::size_t N>
T& at(T (&arr)[N], long long i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= N) raise(kSubscriptOutOfRange);
    return arr[i];
}

}  // namespace forms
