#include "console.h"

#include <cmath>

// n = ln(FV / PV) / (i ln 2.71), rounded up to whole months
static void fTempo(float nr1, float nr2, float nr3) {
    const double fv = nr1;
    const double pv = nr2;
    const double r = nr3;
    const double i = r / 100;
    const float vTempo = static_cast<float>(std::log(fv / pv) / (i * std::log(baseContinua)));
    // Rounded up only after narrowing, so that a term of 4.00000001 is 4 months, not 5.
    imprimirResultado("Tempo da aplicacao financeira (em meses) e =%f\n\n\n", std::ceil(vTempo));
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro\n-> ");
    const float nr2 = perguntar("Valor Presente\n-> ");
    const float nr3 = perguntar("Taxa de Juros(em percentual)\n-> ");
    limparTela();
    fTempo(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("contcap.exe");
    return 0;
}
