#include "console.h"

#include <cmath>

float contarPagamentos(double periodos) {
    // The inputs are only this precise, so a quotient this close to a whole number is that number.
    const double tolerancia = 0x1p-23 * std::fabs(periodos);
    const double maisProximo = std::round(periodos);
    const double pagamentos =
        std::fabs(periodos - maisProximo) <= tolerancia ? maisProximo : std::trunc(periodos);
    // Truncating -0.5 gives -0, which would print with its sign.
    return pagamentos == 0 ? 0 : static_cast<float>(pagamentos);
}
