#include "console.h"

// Constant amortization. First month:
// J = i PV,  A = PV / n,  PMT = A + J,  SD = PV - A
int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Presente (R$) \n ->  ");
    const float nr2 = perguntar(" Numero de Parcelas (meses) \n -> ");
    const float nr3 = perguntar(" Taxa de Juros(%%) \n -> ");
    limparTela();

    const double pv = nr1;
    const double n = nr2;
    const double r = nr3;
    const double i = r / 100;
    // Each step builds on the rounded values before it.
    const float nr4 = static_cast<float>(i * pv); // J
    const float nr5 = static_cast<float>(pv / n); // A
    const float nr6 = nr5 + nr4;                  // PMT
    const float nr7 = nr1 - nr5;                  // SD

    imprimirResultado("O Valor das Prestacoes e (R$)=%f\n\n", nr6);
    imprimirResultado("O Valor dos Juros e (R$)=%f\n\n", nr4);
    imprimirResultado("O Valor da Amortizacao e (R$)= %f\n\n", nr5);
    imprimirResultado("O Saldo Devedor e (R$)= %f\n\n", nr7);
    pausar();
    iniciarPrograma("amortsys.exe");
    return 0;
}
