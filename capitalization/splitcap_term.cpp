/*
 * Finds how many months of compound growth turn a present value into a future value, prints the
 * number, and then starts splitcap.exe.
 */
#include "console.h"

#include <cmath>

// n = ln(FV / PV) / ln(1 + i)
static void fTempo(float nr1, float nr2, float nr3) {
    const double fv = nr1;
    const double pv = nr2;
    const double r = nr3;
    const double i = r / 100;
    // Not rounded to whole months: 1020.10 from 1000 at 1% gives about 2.
    const float vTempo = static_cast<float>(std::log(fv / pv) / std::log(1 + i));
    imprimirResultado("Tempo (em meses) =%f\n\n", vTempo);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro\n-> ");
    const float nr2 = perguntar("Valor Presente\n-> ");
    const float nr3 = perguntar("Taxa de Juros (em percentual)\n-> ");
    limparTela();
    fTempo(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("splitcap.exe");
    return 0;
}
