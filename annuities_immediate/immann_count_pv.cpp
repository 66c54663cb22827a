#include "console.h"

#include <cmath>

// n = -log(1 - x) / log(1 + i), where x = i PV / PMT
static void fRenImediata(float nr1, float nr2, float nr3) {
    const double pv = nr1;
    const double r = nr2;
    const double pmt = nr3;
    const double i = r / 100;
    // A payment that only covers the interest never repays the loan: x is 1 and n is infinite.
    const double x = fracaoDeJuros(r * pv, 100 * pmt);
    // Without interest the payments simply add up.
    const double n = r == 0 ? pv / pmt : -std::log2(1 - x) / std::log2(1 + i);
    const float vRenImediata = contarPagamentos(n);
    imprimirResultado("O numero de pagamento e (em meses) =%f\n\n", vRenImediata);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Presente-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Valor das Prestacoes (R$)  )\n-> ");
    limparTela();
    fRenImediata(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("immann.exe");
    return 0;
}
