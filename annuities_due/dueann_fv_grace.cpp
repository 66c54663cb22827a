/*
 * Computes the future value of payments made at the start of the months, lets that sum grow
 * through the months of grace, prints it, and then starts dueann.exe.
 */
#include "console.h"

#include <cmath>

// FV = ((1 + i)^n - 1) / i * PMT (1 + i) (1 + i)^k, after k months of grace
static void fRenAntecipadacar(float nr1, float nr2, float nr3, float nr4) {
    const double pmt = nr1;
    const double r = nr2;
    const double n = nr3;
    const double k = nr4;
    const double i = r / 100;
    // Without interest the payments simply add up.
    const double semCarencia = r == 0 ? pmt * n : (std::pow(1 + i, n) - 1) / i * pmt * (1 + i);
    // Grace adds growth but no payments: 100 at 1% for 12 months is 1280.93, and 2 months of grace
    // make it 1280.93 * 1.0201, about 1306.68.
    const float vRenAntecipadacar = static_cast<float>(semCarencia * std::pow(1 + i, k));
    imprimirResultado("O Valor Futuro e (R$) =%f\n\n", vRenAntecipadacar);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor das Prestacoes-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Numero de Pagamento (em meses)\n-> ");
    const float nr4 = perguntar("Fator de Carencia (em meses) \n-> ");
    limparTela();
    fRenAntecipadacar(nr1, nr2, nr3, nr4);
    pausar();
    iniciarPrograma("dueann.exe");
    return 0;
}
