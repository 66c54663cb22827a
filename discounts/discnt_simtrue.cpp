/*
 * Asks for a bill's face value, a monthly percentage rate and the days left, prints the value
 * after simple rational discount, and after a pause goes back to the discount menu.
 */
#include "console.h"

// PV = FV / (1 + i t), with the d days as t months of 30
static void fDesconto(float nr4, float nr5, float nr6) {
    const double fv = nr4;
    const double r = nr5;
    const double d = nr6;
    const double i = r / 100;
    // Dividing in double keeps part months: 18 days are 0.6 month, so 8000 at 2.3% gives 8000 /
    // 1.0138 = 7891.10.
    const double t = d / 30;
    const float vDesconto = static_cast<float>(fv / (1 + i * t));
    imprimirResultado("O Valor Atualizado do Resgate e (R$)%f\n\n", vDesconto);
}

int main() {
    limparTela();
    const float nr4 = perguntar(" Valor Nominal do Titulo (N=FV)\n-> ");
    const float nr5 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr6 = perguntar("Periodo que falta para a data do titulo (em dias)\n-> ");
    limparTela();
    fDesconto(nr4, nr5, nr6);
    pausar();
    iniciarPrograma("discnt.exe");
    return 0;
}
