#include "console.h"

#include <cmath>

double fracaoDeJuros(double juros, double prestacao) {
    // The amount, the rate and the payment are each off by up to 2^-24 of themselves.
    const double tolerancia = 0x1p-22;
    const double fracao = juros / prestacao;
    return std::fabs(fracao - 1) <= tolerancia ? 1 : fracao;
}

float contarPagamentos(double periodos) {
    // The inputs are only this precise, so a quotient this close to a whole number is that number.
    const double tolerancia = 0x1p-23 * std::fabs(periodos);
    const double maisProximo = std::round(periodos);
    const double pagamentos =
        std::fabs(periodos - maisProximo) <= tolerancia ? maisProximo : std::trunc(periodos);
    // Truncating -0.5 gives -0, which would print with its sign.
    return pagamentos == 0 ? 0 : static_cast<float>(pagamentos);
}
