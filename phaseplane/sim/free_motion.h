#pragma once
// The plant's motion under a constant input, in closed form: x'' + a1*x' + a2*x = u (or, for
// roots 0 and -a1, x'' + a1*x' = a1*u), fitted to a start point and evaluated at local times.

#include <cstdint>

namespace phaseplane {

enum class RootCase : std::uint8_t {
    ZeroAndReal = 1,   // roots 0 and -a1
    DistinctReal = 2,  // two distinct real roots
    Complex = 3,       // a complex pair
    DoubleAtZero = 4,  // the double integrator
    DoubleReal = 5,    // a double real root -a1/2
};

class FreeMotion {
public:
    // Normalises A*p^2 + B*p + C (A != 0) and finds the root case and sigma.
    void classify(long double A, long double B, long double C);
    // The motion that starts at (x0, y0) under the input u.
    void fit(long double x0, long double y0, long double u);
    // x and y at local time t since the fit.
    void evaluate(long double t);

    // x'' at (x, y) under the input u, by the equation the motion solves.
    long double acceleration(long double px, long double py, long double u) const;

    RootCase rootCase() const { return case_; }
    long double a1() const { return a1_; }
    long double a2() const { return a2_; }
    // -1 for roots 0 and -a1 with a1 < 0, where the input drives the plant the other way.
    int sigma() const { return sigma_; }
    // The factor from the plant's gain K to the input u of the motion above, so that the
    // motion is that of K/(A*p^2 + B*p + C): 1/A, or 1/|B| for roots 0 and -a1 (whose
    // equation carries a1 = B/A and sigma already).
    long double gainScale() const { return scale_; }

    long double x = 0;  // plant output
    long double y = 0;  // its rate

private:
    RootCase case_ = RootCase::DoubleAtZero;
    long double a1_ = 0, a2_ = 0, d_ = 0;
    int sigma_ = 1;
    long double scale_ = 1;
    // The constants of the fit; their meaning depends on the case.
    long double u_ = 0, x0_ = 0, y0_ = 0;
    long double c1_ = 0, c2_ = 0, xs_ = 0, l1_ = 0, l2_ = 0, r_ = 0, phi_ = 0;
};

}  // namespace phaseplane
