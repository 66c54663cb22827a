/*
 * Discounts equal payments made at the end of the months to their value one month before the
 * first, prints it, and then starts immann.exe.
 */
#include "console.h"

#include <cmath>

// PV = PMT (1 - (1 + i)^-n) / i
static void fRenImediata(float nr1, float nr2, float nr3) {
    const double pmt = nr1;
    const double r = nr2;
    const double n = nr3;
    const double i = r / 100;
    // Without interest the payments simply add up.
    const double pv = r == 0 ? pmt * n : pmt * (1 - std::pow(1 + i, -n)) / i;
    // 100 at 1% for 12 months gives about 1125.51, less than the 1200 paid.
    const float vRenImediata = static_cast<float>(pv);
    imprimirResultado("O Valor Presente e (R$) =%f\n\n", vRenImediata);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor das Prestacoes-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Numero de Pagamento (em meses)\n-> ");
    limparTela();
    fRenImediata(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("immann.exe");
    return 0;
}
