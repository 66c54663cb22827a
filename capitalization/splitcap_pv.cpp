/*
 * Discounts a future value over a term given as whole months and a fraction of a month, prints the
 * present value, and then starts splitcap.exe.
 */
#include "console.h"

#include <cmath>

// PV = FV / (1 + i)^n1 / (1 + i n2): compound over the whole months, simple over the fraction
static void fValorPresente(float nr1, float nr2, float nr3, float nr4) {
    const double fv = nr1;
    const double r = nr2;
    const double n1 = nr3;
    const double n2 = nr4;
    const double i = r / 100;
    // 1025.20 at 1% over 2 and 0.5 months is divided by 1.0201 and by 1.005, about 1000.
    const float vValorPresente = static_cast<float>(fv / std::pow(1 + i, n1) / (1 + i * n2));
    imprimirResultado("Valor Presente =%f\n\n", vValorPresente);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro\n-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Tempo(n1>=1)(em meses)\n-> ");
    float nr4 = 0;
    do {
        nr4 = perguntar("Tempo(n2<1 ou n2=0)(em meses)\n-> ");
    } while (nr4 >= 1);
    limparTela();
    fValorPresente(nr1, nr2, nr3, nr4);
    pausar();
    iniciarPrograma("splitcap.exe");
    return 0;
}
