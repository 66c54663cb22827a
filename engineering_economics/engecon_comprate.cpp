/*
 * Finds the compound monthly rate that turns a present value into a future value over n months,
 * prints it as a percentage and returns to the menu it was started from.
 */
#include "console.h"

#include <cmath>

// i = (FV / PV)^(1 / n) - 1
static void fEngenEconomica(float nr1, float nr2, float nr3) {
    const double fv = nr1;
    const double pv = nr2;
    const double n = nr3;
    // As n is a double, 1 / n keeps its fraction: 1210 over 1000 in 2 months gives 1.21^0.5 - 1 =
    // 0.1, shown as 10.
    const double i = std::pow(fv / pv, 1 / n) - 1;
    const float vEngenEconomica = static_cast<float>(i * 100);
    imprimirResultado("A Taxa Composta Efetiva e (%%) =%f\n\n", vEngenEconomica);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro (R$)-> ");
    const float nr2 = perguntar("Valor Presente (R$)\n-> ");
    const float nr3 = perguntar("Numero de Periodos (em meses)\n-> ");
    limparTela();
    fEngenEconomica(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("engecon.exe");
    return 0;
}
