/*
 * Turns a yearly compound rate into the monthly rate that compounds to it over twelve months, then
 * returns to its menu.
 */
#include "console.h"

#include <cmath>

// i_month = (1 + i_year)^(1/12) - 1, with 1/12 taken to nine decimals
static void fJurosCompostos(float nr1) {
    const double r = nr1;
    const double i = r / 100;
    // 72% a year gives about 4.62% a month; -150% has a negative base and gives nan.
    const float vJurosCompostos = static_cast<float>((std::pow(1 + i, 0.083333333) - 1) * 100);
    imprimirResultado("Os Juros Compostos Mensal e (%%) = %f\n", vJurosCompostos);
}

int main() {
    limparTela();
    const float nr1 = perguntar("Juros Compostos Anual (em %%)\n -> ");
    limparTela();
    fJurosCompostos(nr1);
    pausar();
    iniciarPrograma("compconv.exe");
    return 0;
}
