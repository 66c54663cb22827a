/*
 * Scales a daily simple rate to a month of 30 days, without compounding, and returns to its menu.
 */
#include "console.h"

// r_month = 30 r_day
static void fJurosSimples3(float nr1) {
    const double r = nr1;
    // The rate stays a percentage throughout: 0.1 gives 3.
    const float vJurosSimples3 = static_cast<float>(30 * r);
    imprimirResultado("Os Juros Simples Mensal e (%%)=%f\n\n", vJurosSimples3);
}

int main() {
    limparTela();
    const float nr1 = perguntar("Juros Simples Diario (em %%)\n -> ");
    limparTela();
    fJurosSimples3(nr1);
    pausar();
    iniciarPrograma("simconv.exe");
    return 0;
}
