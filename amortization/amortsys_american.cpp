#include "console.h"

// American system, interest alone until the last installment. First month:
// J = i PV,  PMT = J,  A = 0,  SD = PV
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
    const float nr4 = static_cast<float>(i * pv); // J
    float nr5 = nr4;                              // PMT
    float nr6 = 0;                                // A
    float nr7 = nr1;                              // SD
    // A single installment is also the last one, which repays the whole loan.
    if (n == 1) {
        nr5 = nr1 + nr4;
        nr6 = nr1;
        nr7 = nr1 - nr6;
    }

    imprimirResultado("O Valor das Prestacoes e (R$)=%f\n\n", nr5);
    imprimirResultado("O Valor dos Juros e (R$)=%f\n\n", nr4);
    imprimirResultado("O Valor da Amortizacao e (R$)= %f\n\n", nr6);
    imprimirResultado("O Saldo Devedor e (R$)= %f\n\n", nr7);
    pausar();
    iniciarPrograma("amortsys.exe");
    return 0;
}
