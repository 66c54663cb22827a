/*
 * Discounts a future value continuously at a monthly percentage rate, prints the present value,
 * and then starts contcap.exe.
 */
#include "console.h"

#include <cmath>

// PV = FV / 2.71^(i n)
static void fValorPresente(float nr1, float nr2, float nr3) {
    const double fv = nr1;
    const double r = nr2;
    const double n = nr3;
    const double i = r / 100;
    // 1127.08 at 1% for 12 months is divided by 2.71^0.12, which gives about 1000.
    const float vValorPresente = static_cast<float>(fv / std::pow(baseContinua, i * n));
    imprimirResultado("Valor Presente (R$) =%f\n\n", vValorPresente);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro\n-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Tempo (em meses)\n-> ");
    limparTela();
    fValorPresente(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("contcap.exe");
    return 0;
}
