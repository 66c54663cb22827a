/*
 * Turns a payment, a monthly percentage rate and a count of months into the future value of
 * payments made at the start of the months, prints it, and then starts dueann.exe.
 */
#include "console.h"

#include <cmath>

// FV = ((1 + i)^n - 1) / i * PMT (1 + i)
static void fRenAntecipada(float nr1, float nr2, float nr3) {
    const double pmt = nr1;
    const double r = nr2;
    const double n = nr3;
    const double i = r / 100;
    // Without interest the payments simply add up.
    const double fv = r == 0 ? pmt * n : (std::pow(1 + i, n) - 1) / i * pmt * (1 + i);
    // 100 at 1% for 12 months gives 12.6825 * 100 * 1.01, about 1280.93.
    const float vRenAntecipada = static_cast<float>(fv);
    imprimirResultado("O Valor Futuro e (R$) =%f\n\n", vRenAntecipada);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor das Prestacoes-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Numero de Pagamento (em meses)\n-> ");
    limparTela();
    fRenAntecipada(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("dueann.exe");
    return 0;
}
