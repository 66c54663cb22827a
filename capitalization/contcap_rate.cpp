/*
 * Finds the monthly rate at which a present value grows continuously into a future value, prints
 * it, and then starts contcap.exe.
 */
#include "console.h"

#include <cmath>

// i = ln(FV / PV) / (n ln 2.71)
static void fTaxadeJuros(float nr1, float nr2, float nr3) {
    const double fv = nr1;
    const double pv = nr2;
    const double n = nr3;
    const double i = std::log(fv / pv) / (n * std::log(baseContinua));
    // Back to a percentage: 1127.08 from 1000 in 12 months gives 0.01, shown as about 1.
    const float vTaxadeJuros = static_cast<float>(i * 100);
    imprimirResultado("Taxa de Juros(em percentual) =%f\n\n\n", vTaxadeJuros);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro\n-> ");
    const float nr2 = perguntar("Valor Presente\n-> ");
    const float nr3 = perguntar("Tempo (em meses)\n-> ");
    limparTela();
    fTaxadeJuros(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("contcap.exe");
    return 0;
}
