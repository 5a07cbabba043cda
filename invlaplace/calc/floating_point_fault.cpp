#include "invlaplace/calc/floating_point_fault.h"

namespace invlaplace {

FaultWatch::FaultWatch() { std::feholdexcept(&saved_); }

// Faults raised meanwhile stay visible to an outer watch.
FaultWatch::~FaultWatch() { std::feupdateenv(&saved_); }

// WebAssembly keeps no exception flags (its library defines none of them): there no fault is
// seen this way, and only the checks for non-finite results stop a computation.
FloatingPointFault FaultWatch::fault() const {
#ifndef FE_DIVBYZERO
    return FloatingPointFault::None;
#else
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (raised & FE_DIVBYZERO) return FloatingPointFault::DivisionByZero;
    if (raised & FE_OVERFLOW) return FloatingPointFault::Overflow;
    if (raised & FE_INVALID) return FloatingPointFault::InvalidOperation;
    return FloatingPointFault::None;
#endif
}

void FaultWatch::discard() { std::feclearexcept(FE_ALL_EXCEPT); }

}  // namespace invlaplace
