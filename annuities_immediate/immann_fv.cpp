/*
 * Computes what equal payments made at the end of the months are worth when the last one is paid,
 * prints it, and then starts immann.exe.
 */
#include "console.h"

#include <cmath>

// FV = PMT ((1 + i)^n - 1) / i
static void fRenFVImediata(float nr1, float nr2, float nr3) {
    const double pmt = nr1;
    const double r = nr2;
    const double n = nr3;
    const double i = r / 100;
    // Without interest the payments simply add up.
    const double fv = r == 0 ? pmt * n : pmt * (std::pow(1 + i, n) - 1) / i;
    // 100 at 1% for 12 months gives 100 * 0.126825 / 0.01, about 1268.25.
    const float vRenFVImediata = static_cast<float>(fv);
    imprimirResultado("O Valor Futuro e (R$) =%f\n\n", vRenFVImediata);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor das Prestacoes-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Numero de Pagamento (em meses)\n-> ");
    limparTela();
    fRenFVImediata(nr1, nr2, nr3);
    pausar();
    iniciarPrograma("immann.exe");
    return 0;
}
