/*
 * Lets the user choose which unknown of continuous capitalization to solve for, each in its own
 * executable, or go to menu.exe.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Valor Futuro\n", "contcap_fv.exe"},
        {"2. Valor Presente\n", "contcap_pv.exe"},
        {"3. Taxa de Juros\n", "contcap_rate.exe"},
        {"4. Tempo\n", "contcap_term.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Capitalizacao Continua", opcoes);
    return 0;
}
