/*
 * Finds the simple monthly rate that links two values over a term entered in two parts, prints it,
 * and then starts splitcap.exe.
 */
#include "console.h"

// i = (FV - PV) / PV / (n1 + n2): the simple rate over the whole term
static void fTaxadeJuros(float nr1, float nr2, float nr3, float nr4) {
    const double fv = nr1;
    const double pv = nr2;
    const double n1 = nr3;
    const double n2 = nr4;
    // 1090 from 1000 is a gain of 9%, which over 4 + 0.5 months gives 2% a month.
    const float vTaxadeJuros = static_cast<float>((fv - pv) / pv * 100 / (n1 + n2));
    imprimirResultado("Taxa de Juros (em percentual) =%f\n\n", vTaxadeJuros);
}

int main() {
    limparTela();
    const float nr1 = perguntar(" Valor Futuro\n-> ");
    const float nr2 = perguntar("Valor Presente\n-> ");
    const float nr3 = perguntar("Tempo(n1>=1)(em meses)\n-> ");
    float nr4 = 0;
    // An answer of 1 or more is asked for again, as whole months belong in n1.
    do {
        nr4 = perguntar("Tempo(n2<1 ou n2=0)(em meses)\n-> ");
    } while (nr4 >= 1);
    limparTela();
    fTaxadeJuros(nr1, nr2, nr3, nr4);
    pausar();
    iniciarPrograma("splitcap.exe");
    return 0;
}
