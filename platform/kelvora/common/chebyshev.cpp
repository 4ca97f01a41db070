#include "platform/kelvora/common/chebyshev.h"

#include <cmath>
#include <numbers>

namespace kelvora {

double ChebyshevNode(int k, int n) { return std::cos(std::numbers::pi * (k + 0.5) / n); }

void ChebyshevFit(const double* f, int n, double* c) {
  for (int j = 0; j < n; ++j) {
    double sum = 0.0;
    for (int k = 0; k < n; ++k) sum += f[k] * std::cos(std::numbers::pi * j * (k + 0.5) / n);
    c[j] = 2.0 * sum / n;
  }
  c[0] *= 0.5;
}

void ChebyshevDerivative(const double* c, int n, double* d) {
  if (n < 2) return;
  // d[k-1] = d[k+1] + 2k c[k] for the series with a halved first term.
  double next = 0.0;  // d[k+1]
  double here = 0.0;  // d[k]
  for (int k = n - 1; k >= 1; --k) {
    const double below = next + 2.0 * k * c[k];
    next = here;
    here = below;
    d[k - 1] = below;
  }
  d[0] *= 0.5;
}

double ChebyshevValue(const double* c, int n, double x) {
  double b1 = 0.0, b2 = 0.0;
  for (int j = n - 1; j >= 1; --j) {
    const double b0 = 2.0 * x * b1 - b2 + c[j];
    b2 = b1;
    b1 = b0;
  }
  return x * b1 - b2 + c[0];
}

}  // namespace kelvora
