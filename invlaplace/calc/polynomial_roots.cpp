#include "invlaplace/calc/polynomial_roots.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace invlaplace {
namespace {

// The finder's arrays run from index −2; entries −2 and −1 stay zero, so the recurrences and
// the starting factor read zeros below the leading coefficient.
class WorkArray {
public:
    long double& operator[](int k) { return data_[k + lowest]; }
    long double operator[](int k) const { return data_[k + lowest]; }

private:
    static constexpr int lowest = 2;
    std::array<long double, maxRootFinderDegree + 1 + lowest> data_{};
};

enum class Exit { Quadratic, RealRoot, Exhausted };

class RootFinder {
public:
    RootFinder(int n, int maxIterations, int digits, std::span<const long double> poly)
        : maxIterations_(maxIterations), digits_(digits), top_(n) {
        for (int k = 0; k <= n; ++k) a_[k] = poly[k];
        setAccuracy(digits_);
    }

    PolynomialRoots run() {
        storeZeroRoots();
        while (top_ > 0 && extractFactor()) {
        }
        roots_.fault = watch_.fault();
        return roots_;
    }

private:
    // big = 10^digits, built by multiplication; eps = 1/big.
    void setAccuracy(int digits) {
        big_ = 1;
        for (int i = 0; i < digits; ++i) big_ *= 10;
        eps_ = 1 / big_;
    }

    void storeRoot(int index, long double re, long double im) {
        roots_.re[index - 1] = re;
        roots_.im[index - 1] = im;
    }

    // Only at entry: the zero roots shown by a vanishing constant term.
    void storeZeroRoots() {
        while (top_ > 0 && constantTermNegligible()) {
            storeRoot(top_, 0, 0);
            --top_;
        }
    }

    // The constant term is zero, or below eps against the other terms of the polynomial at
    // ρ = (|A[top]/A[0]|)^(1/top), the mean root magnitude it implies: a constant term that
    // merely is small, as that of (s + 0.0001)^5, belongs to roots that are small, not zero.
    bool constantTermNegligible() const {
        const long double constant = std::fabs(a_[top_]);
        if (constant == 0) return true;
        const long double rho = std::pow(constant / std::fabs(a_[0]), 1.0L / top_);
        long double largest = 0, power = 1;
        for (int k = top_ - 1; k >= 0; --k) {
            power *= rho;
            largest = std::max(largest, std::fabs(a_[k]) * power);
        }
        return constant < eps_ * largest;
    }

    // One pass of the factor loop: stores one or two roots (more when real roots come one
    // after another). False when a floating-point fault stopped the search.
    bool extractFactor() {
        resetPass();
        if (top_ == 1) {
            m_ = -a_[1] / a_[0];
            storeRealRoot();
            return true;
        }
        scale();
        if (std::fabs(a_[top_ - 1] / a_[top_]) > std::fabs(a_[1] / a_[0])) reverse();
        for (;;) {
            Exit exit = startingFactorSolvesQuadratic() ? Exit::Quadratic : iterate();
            while (exit == Exit::RealRoot) {
                storeRealRoot();
                if (top_ == 0) return true;
                exit = iterate();
            }
            if (exit == Exit::Quadratic) {
                storeQuadratic();
                return true;
            }
            // A fault makes every later test fail, so without this the attempts never end.
            if (watch_.fault() != FloatingPointFault::None) return false;
            recordFailedAttempt();
            reverse();
        }
    }

    void resetPass() {
        p1_ = q1_ = p2_ = q2_ = 0;
        retryParity_ = 1;
        setAccuracy(digits_);
    }

    // Divides by the geometric mean of the non-negligible coefficients.
    void scale() {
        long double logSum = 0;
        for (int k = 0; k <= top_; ++k) {
            if (std::fabs(a_[k]) > eps_) logSum += std::log(std::fabs(a_[k]));
        }
        const long double mean = std::exp(logSum / (top_ + 1));
        for (int k = 0; k <= top_; ++k) a_[k] /= mean;
    }

    void reverse() {
        orientation_ = -orientation_;
        for (int k = 0; k <= (top_ - 1) / 2; ++k) std::swap(a_[k], a_[top_ - k]);
    }

    // Sets p, q (and M) for the next attempt. True when the polynomial is itself the quadratic.
    bool startingFactorSolvesQuadratic() {
        if (std::fabs(q2_) > eps_) {
            p_ = p2_;
            q_ = q2_;
            return false;
        }
        if (std::fabs(a_[top_ - 2]) < eps_) {
            q_ = 1;
            p_ = -2;
        } else {
            q_ = a_[top_] / a_[top_ - 2];
            p_ = (a_[top_ - 1] - a_[top_ - 3] * q_) / a_[top_ - 2];
            if (std::fabs(p_) < eps_) p_ = eps_;
        }
        if (top_ == 2) return true;
        m_ = 0;
        return false;
    }

    Exit iterate() {
        for (int iteration = 1; iteration <= maxIterations_; ++iteration) {
            divideByQuadratic();
            // A linear polynomial has no quadratic factor; its quotient would be stored at index 0.
            if (top_ >= 2 && quadraticConverged()) return Exit::Quadratic;
            divideByLinear();
            if (std::fabs(u_[top_]) < eps_ || std::fabs(a_[top_] / u_[top_]) > big_) {
                return Exit::RealRoot;
            }
            correctQuadratic();
            correctRealRoot();
        }
        return Exit::Exhausted;
    }

    // The last two entries of b and c are carried in locals: read back from the arrays, each
    // would wait for its own store to finish. Of c only the entries the correction reads are
    // stored: a store of an extended value costs more than the step's arithmetic.
    void divideByQuadratic() {
        long double b1 = 0, b2 = 0, c1 = 0, c2 = 0;
        // p and q in locals too: the stores into b would have them read from the finder again.
        const long double p = p_, q = q_;
        const int firstRead = top_ - 3;
        for (int k = 0; k <= top_; ++k) {
            const long double b = a_[k] - p * b1 - q * b2;
            const long double c = b - p * c1 - q * c2;
            b_[k] = b;
            if (k >= firstRead) c_[k] = c;
            b2 = b1;
            b1 = b;
            c2 = c1;
            c1 = c;
        }
    }

    bool quadraticConverged() {
        bool linearRemainderNegligible = false;
        if (std::fabs(a_[top_ - 1]) < eps_ || std::fabs(b_[top_ - 1]) < eps_) {
            linearRemainderNegligible = true;
        } else if (std::fabs(a_[top_ - 1] / b_[top_ - 1]) >= big_) {
            b_[top_] = a_[top_] - q_ * b_[top_ - 2];
            linearRemainderNegligible = true;
        }
        return linearRemainderNegligible &&
               (std::fabs(b_[top_]) < eps_ || std::fabs(a_[top_] / b_[top_]) > big_);
    }

    // Of v only the entry the Newton correction reads is stored.
    void divideByLinear() {
        long double u1 = 0, v1 = 0;
        const long double m = m_;
        for (int k = 0; k <= top_; ++k) {
            u1 = a_[k] + m * u1;
            v1 = u1 + m * v1;
            u_[k] = u1;
            if (k == top_ - 1) v_[k] = v1;
        }
    }

    void correctQuadratic() {
        c_[top_ - 1] = -p_ * c_[top_ - 2] - q_ * c_[top_ - 3];
        const long double d = c_[top_ - 2] * c_[top_ - 2] - c_[top_ - 3] * c_[top_ - 1];
        if (std::fabs(d) < eps_) {
            p_ -= 2;
            q_ *= 1 + q_;
        } else {
            p_ += (b_[top_ - 1] * c_[top_ - 2] - b_[top_] * c_[top_ - 3]) / d;
            q_ += (b_[top_] * c_[top_ - 2] - b_[top_ - 1] * c_[top_ - 1]) / d;
        }
    }

    void correctRealRoot() {
        if (std::fabs(v_[top_ - 1]) < eps_) {
            m_ -= 1;
        } else {
            m_ -= u_[top_] / v_[top_ - 1];
        }
    }

    // The attempt used up its iterations: remember its factor, and lose a digit every second time.
    void recordFailedAttempt() {
        p2_ = p1_;
        q2_ = q1_;
        p1_ = p_;
        q1_ = q_;
        if (retryParity_ == -1) {
            big_ /= 10;
            eps_ = 1 / big_;
        }
        retryParity_ = -retryParity_;
    }

    void storeQuadratic() {
        if (orientation_ == -1) {
            p_ /= q_;
            q_ = 1 / q_;
        }
        const long double d = q_ - (p_ / 2) * (p_ / 2);
        if (d > 0) {
            storeRoot(top_, -p_ / 2, std::sqrt(d));
            storeRoot(top_ - 1, -p_ / 2, -std::sqrt(d));
        } else {
            const long double r = std::sqrt(-d);
            const long double larger = p_ >= 0 ? -p_ / 2 - r : -p_ / 2 + r;
            storeRoot(top_, larger, 0);
            storeRoot(top_ - 1, q_ / larger, 0);
        }
        top_ -= 2;
        if (top_ > 0) deflate(b_);
    }

    void storeRealRoot() {
        if (orientation_ == -1) m_ = 1 / m_;
        storeRoot(top_, m_, 0);
        --top_;
        if (top_ > 0) deflate(u_);
    }

    // The quotient replaces the polynomial; coefficients lost in rounding become zero.
    void deflate(const WorkArray& quotient) {
        for (int k = 0; k <= top_; ++k) {
            const bool kept =
                std::fabs(quotient[k]) > eps_ && std::fabs(a_[k] / quotient[k]) < big_;
            a_[k] = kept ? quotient[k] : 0;
        }
    }

    const int maxIterations_;
    const int digits_;
    WorkArray a_, b_, c_, u_, v_;
    int top_;
    int orientation_ = 1;
    long double big_ = 1;
    long double eps_ = 1;
    long double p_ = 0, q_ = 0, m_ = 0;
    long double p1_ = 0, q1_ = 0, p2_ = 0, q2_ = 0;
    int retryParity_ = 1;
    PolynomialRoots roots_;
    FaultWatch watch_;
};

}  // namespace

PolynomialRoots findPolynomialRoots(int n, int maxIterations, int digits,
                                    std::span<const long double> poly) {
    return RootFinder(n, maxIterations, digits, poly).run();
}

}  // namespace invlaplace
