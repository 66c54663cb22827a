/*
 * Lets the user choose which unknown of compound capitalization to solve for, each in its own
 * executable, or go to menu.exe.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Valor Futuro\n", "compcap_fv.exe"},
        {"2. Valor Presente\n", "compcap_pv.exe"},
        {"3. Taxa de Juros\n", "compcap_rate.exe"},
        {"4. Tempo\n", "compcap_term.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Capitalizacao Composta", opcoes);
    return 0;
}
