/*
 * Lets the user choose which unknown of simple capitalization to solve for, each in its own
 * executable, or go to menu.exe.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Valor Futuro\n", "simcap_fv.exe"},
        {"2. Valor Presente\n", "simcap_pv.exe"},
        {"3. Taxa de Juros\n", "simcap_rate.exe"},
        {"4. Tempo\n", "simcap_term.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Capitalizacao Simples", opcoes);
    return 0;
}
