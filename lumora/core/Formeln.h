// Formeln: the unnormalised radial and angular factors of the hydrogen-like eigenfunctions.
#pragma once

namespace lumora {

// x to the power y. Whole exponents by repeated squaring (any base, Power(x, 0) = 1);
// fractional exponents as exp(y ln x), with 0 for a base that is not positive.
double Power(double x, double y);

// r^l * exp(-r/n) * L(n-l-1, 2l+1; 2r/n), with L the associated Laguerre polynomial and r = rho
// in length units. No normalisation and no sign convention: every picture scales to its maximum.
// Finite for every input: l > n-1 takes the polynomial as 1, n < 1 or l < 0 give 0.
double RadialFunction(int n, int l, double rho);

// P(l, |m|; x) / (2|m|-1)!! without the Condon-Shortley sign, x = cos(theta) in -1..1.
// Finite for every input, also for |m| > l (the start value is returned).
double AngularFunction(int l, int m, double x);
// The same with sin^2(theta) = 1 - x^2 given, for a caller that knows it more exactly than x does:
// near the poles 1 - x*x loses the digits of the sine.
double AngularFunction(int l, int m, double x, double sineSquared);

// The same two functions at `count` points side by side: out[i] = RadialFunction(n, l, rho[i]) and
// out[i] = AngularFunction(l, m, x[i]). Every point goes through the operations of the one-point
// function in the same order, so each value is the same to the last bit; across points the
// recurrences are independent, which lets them run in vector registers. out may equal the input.
void RadialFunctions(int n, int l, const double* rho, double* out, int count);
void AngularFunctions(int l, int m, const double* x, double* out, int count);
void AngularFunctions(int l, int m, const double* x, const double* sineSquared, double* out,
                      int count);

// The two functions are built twice from one source: for every x86-64 processor, and with AVX2,
// whose wider vectors run the same operations on each lane (no fused multiply-add), so both
// builds give the same bits. The functions above take the AVX2 build where the processor has
// it; the tests run each build.
enum class VectorBuild { Baseline, Avx2 };
bool HasVectorBuild(VectorBuild build);
void RadialFunctions(VectorBuild build, int n, int l, const double* rho, double* out, int count);
void AngularFunctions(VectorBuild build, int l, int m, const double* x, double* out, int count);
void AngularFunctions(VectorBuild build, int l, int m, const double* x, const double* sineSquared,
                      double* out, int count);

} // namespace lumora
