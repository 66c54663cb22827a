/*
 * Compounds a daily percentage rate over a month of 30 days, prints the monthly rate and returns
 * to the conversion menu.
 */
#include "console.h"

#include <cmath>

// i_month = (1 + i_day)^30 - 1
static void fJurosCompostos(float nr4) {
    const double r = nr4;
    const double i = r / 100;
    // 1% a day gives 1.01^30 - 1, or 34.78%.
    const float vJurosCompostos = static_cast<float>((std::pow(1 + i, 30) - 1) * 100);
    imprimirResultado("Os Juros Compostos Mensal e (%%) = %f\n", vJurosCompostos);
}

int main() {
    limparTela();
    const float nr4 = perguntar("Juros Compostos Diario (em %%)\n -> ");
    limparTela();
    fJurosCompostos(nr4);
    pausar();
    iniciarPrograma("compconv.exe");
    return 0;
}
