/*
 * Discounts one future amount at the investor's monthly rate, subtracts what was invested and
 * prints the difference, then returns to the engineering economics menu.
 */
#include "console.h"

#include <cmath>

// NPV = FV (1 + i)^-n - I, where I is the amount invested
static void fEngenEconomica(float nr1, float nr2, float nr3, float nr4) {
    const double fv = nr1;
    const double r = nr2;
    const double n = nr3;
    const double investimento = nr4;
    const double i = r / 100;
    // The subtraction is done in double and rounded once: 2000 at 2% over 24 months is worth
    // 1243.44, which less 1000 leaves 243.44.
    const float vEngenEconomica = static_cast<float>(fv * std::pow(1 + i, -n) - investimento);
    imprimirResultado("O Valor Presente Liquido e (R$) =%f\n\n", vEngenEconomica);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro Alcancado (R$)-> ");
    const float nr2 = perguntar("Taxa de Atratividade do Investidor (em percentual)\n-> ");
    // The escape ends before the m, which isn't a hex digit, and yields the single byte 0xFA.
    const float nr3 = perguntar("N\xFAmero de Meses da Aplicacao\n-> ");
    const float nr4 = perguntar("Valor Presente do Investimento (R$) \n-> ");
    limparTela();
    fEngenEconomica(nr1, nr2, nr3, nr4);
    pausar();
    iniciarPrograma("engecon.exe");
    return 0;
}
