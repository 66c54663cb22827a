#include "console.h"

#include <cmath>

// PMT = PV / (a (1 + i)^-k), after k months of grace, where a = (1 - (1 + i)^-n) / i * (1 + i)
static void fRenAntecipad(float nr1, float nr2, float nr3, float nr4) {
    const double pv = nr1;
    const double r = nr2;
    const double n = nr3;
    const double k = nr4;
    const double i = r / 100;
    // Without interest the value is split into n equal parts.
    const double a = r == 0 ? n : (1 - std::pow(1 + i, -n)) / i * (1 + i);
    const float vRenAntecipad = static_cast<float>(pv / (a * std::pow(1 + i, -k)));
    imprimirResultado("O Valor das Prestacoes e (R$) =%f\n\n", vRenAntecipad);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Presente-> ");
    const float nr2 = perguntar("Taxa de Juros (em percentual)\n-> ");
    const float nr3 = perguntar("Numero de Pagamento (em meses)\n-> ");
    const float nr4 = perguntar("Fator de Carencias (em meses) \n-> ");
    limparTela();
    fRenAntecipad(nr1, nr2, nr3, nr4);
    pausar();
    iniciarPrograma("dueann.exe");
    return 0;
}
