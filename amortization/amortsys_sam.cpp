#include "console.h"

#include <cmath>

// Mixed system, the mean of the PRICE and SAC installments. First month:
// J = i PV,  PMT = (PV / ((1 - (1 + i)^-n) / i) + (PV / n + J)) / 2,  A = PMT - J,  SD = PV - A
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
    const double pmtPrice = r == 0 ? pv / n : pv / ((1 - std::pow(1 + i, -n)) / i);
    // Each step builds on the rounded values before it.
    const float nr4 = static_cast<float>(pv / n);                          // A of SAC
    const float nr5 = static_cast<float>(i * pv);                          // J
    const float nr6 = static_cast<float>(pmtPrice);                        // PMT of PRICE
    const float nr7 = nr4 + nr5;                                           // PMT of SAC
    const float nr8 = static_cast<float>((double{nr6} + double{nr7}) / 2); // PMT
    const float nr9 = nr8 - nr5;                                           // A
    const float nr10 = nr1 - nr9;                                          // SD

    imprimirResultado("O Valor das Prestacoes e (R$)=%f\n\n", nr8);
    imprimirResultado("O Valor dos Juros e (R$)=%f\n\n", nr5);
    imprimirResultado("O Valor da Amortizacao e (R$)= %f\n\n", nr9);
    imprimirResultado("O Saldo Devedor e (R$)= %f\n\n", nr10);
    pausar();
    iniciarPrograma("amortsys.exe");
    return 0;
}
