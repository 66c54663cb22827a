/*
 * Offers the topics of the suite, each option naming the executable of that topic's own menu,
 * which in turn starts the calculators.
 */
#include "console.h"

int main() {
    // The last option holds a null pointer where the others hold a program name, so code that
    // walks this list must allow for it.
    const std::initializer_list<Opcao> opcoes = {
        {"1. Capitalizacao Simples\n", "simcap.exe"},
        {"2. Capitalizacao Composta\n", "compcap.exe"},
        {"3. Capitalizacao com Prazo Fracionario\n", "splitcap.exe"},
        {"4. Capitalizacao Continua\n", "contcap.exe"},
        {"5. Descontos\n", "discnt.exe"},
        {"6. Rendas Imediatas\n", "immann.exe"},
        {"7. Rendas Antecipadas\n", "dueann.exe"},
        {"8. Engenharia Economica\n", "engecon.exe"},
        {"9. Conversao de Juros Simples\n", "simconv.exe"},
        {"10.Conversao de Juros Compostos\n", "compconv.exe"},
        {"11.Amortizacoes\n", "amortsys.exe"},
        {"12.Sair\n\n\n", nullptr},
    };
    executarMenu("Matematica Financeira", opcoes);
    return 0;
}
