/*
 * Compounds a monthly percentage rate over twelve months, prints the yearly rate and returns to
 * the conversion menu.
 */
#include "console.h"

#include <cmath>

// i_year = (1 + i_month)^12 - 1
static void fJurosCompostos(float nr2) {
    const double r = nr2;
    const double i = r / 100;
    // The factor is raised, not the rate: 14.2% gives 1.142^12 - 1, or 392.03%.
    const float vJurosCompostos = static_cast<float>((std::pow(1 + i, 12) - 1) * 100);
    imprimirResultado("Os Juros Compostos Anual e (%%) = %f\n", vJurosCompostos);
}

int main() {
    limparTela();
    const float nr2 = perguntar("Juros Compostos Mensal (em %%)\n -> ");
    limparTela();
    fJurosCompostos(nr2);
    pausar();
    iniciarPrograma("compconv.exe");
    return 0;
}
