/*
 * Spreads a yearly simple rate evenly over twelve months, without compounding, and returns to its
 * menu.
 */
#include "console.h"

// r_month = r_year / 12
static void fJurosSimples(float nr1) {
    const double r = nr1;
    // The rate stays a percentage throughout: 12 gives 1.
    const float vJurosSimples = static_cast<float>(r / 12);
    imprimirResultado("Os Juros Simples Mensal e (%%) =%f\n\n", vJurosSimples);
}

int main() {
    limparTela();
    const float nr1 = perguntar("Juros Simples Anual (em %%)\n -> ");
    limparTela();
    fJurosSimples(nr1);
    pausar();
    iniciarPrograma("simconv.exe");
    return 0;
}
