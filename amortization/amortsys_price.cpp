#include "console.h"

#include <cmath>

// French system, equal installments. First month:
// J = i PV,  PMT = PV / ((1 - (1 + i)^-n) / i),  A = PMT - J,  SD = PV - A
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
    // Without interest the loan is split into n equal parts.
    const double pmt = r == 0 ? pv / n : pv / ((1 - std::pow(1 + i, -n)) / i);
    // Each step builds on the rounded values before it.
    const float nr4 = static_cast<float>(i * pv); // J
    const float nr5 = static_cast<float>(pmt);    // PMT
    const float nr6 = nr5 - nr4;                  // A
    const float nr7 = nr1 - nr6;                  // SD

    imprimirResultado("O Valor das Prestacoes e (R$)=%f\n\n", nr5);
    imprimirResultado("O Valor dos Juros e (R$)=%f\n\n", nr4);
    imprimirResultado("O Valor da Amortizacao e (R$)= %f\n\n", nr6);
    imprimirResultado("O Saldo Devedor e (R$)= %f\n\n", nr7);
    pausar();
    iniciarPrograma("amortsys.exe");
    return 0;
}
