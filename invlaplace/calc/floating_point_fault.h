#pragma once
// The floating-point faults that end the computation, with the numbers of the run-time error box.

#include <cfenv>

namespace invlaplace {

// A floating-point fault, numbered as the run-time error box shows it.
enum class FloatingPointFault {
    None = 0,
    DivisionByZero = 200,
    Overflow = 205,
    InvalidOperation = 207,
};

inline int runTimeErrorNumber(FloatingPointFault fault) { return static_cast<int>(fault); }

// Watches the floating-point exception flags for the lifetime of the object: it starts with
// them cleared and puts the caller's environment back when it goes. Faults do not trap, so
// every operation that would have stopped the program leaves its flag set here.
class FaultWatch {
public:
    FaultWatch();
    ~FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;

    // The fault raised so far; when several were, the one that causes the others comes first:
    // a division by zero or an overflow makes an infinity, which then makes invalid operations.
    FloatingPointFault fault() const;

    // Forgets the faults raised so far, for a computation that is dropped and done another way.
    void discard();

private:
    std::fenv_t saved_;
};

}  // namespace invlaplace
