/*
 * Turns a monthly compound rate into the daily rate that compounds to it over 30 days, then
 * returns to its menu.
 */
#include "console.h"

#include <cmath>

// i_day = (1 + i_month)^(1/30) - 1, with 1/30 taken to nine decimals
static void fJurosCompostos(float nr3) {
    const double r = nr3;
    const double i = r / 100;
    // 85% a month gives about 2.07% a day; below -100% the result is nan.
    const float vJurosCompostos = static_cast<float>((std::pow(1 + i, 0.033333333) - 1) * 100);
    imprimirResultado("Os Juros Compostos Diario e (%%) = %f\n", vJurosCompostos);
}

int main() {
    limparTela();
    const float nr3 = perguntar("Juros Compostos Mensal (em %%)\n -> ");
    limparTela();
    fJurosCompostos(nr3);
    pausar();
    iniciarPrograma("compconv.exe");
    return 0;
}
