/*
 * Grows a present value continuously at a monthly percentage rate, prints the future value, and
 * then starts contcap.exe.
 */
#include "console.h"

#include <cmath>

// FV = PV 2.71^(i n)
static void fValorFuturo(float nr1, float nr2, float nr3) {
    const double pv = nr1;
    const double r = nr2;
    const double n = nr3;
    const double i = r / 100;
    // 1000 at 1% for 12 months gives 1000 * 2.71^0.12, about 1127.08.
    const float vValorFuturo = static_cast<float>(pv * std::pow(baseContinua, i * n));
    imprimirResultado("Valor Futuro (R$) =%f\n\n", vValorFuturo);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Presente\n-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Tempo (em meses)\n-> ");
    limparTela();
    fValorFuturo(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("contcap.exe");
    return 0;
}
