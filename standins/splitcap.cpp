/*
 * Offers three calculations for terms with a fractional part, each in its own executable, and a
 * way to menu.exe.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Valor Presente\n", "splitcap_pv.exe"},
        {"2. Taxa de Juros\n", "splitcap_rate.exe"},
        {"3. Tempo\n", "splitcap_term.exe"},
        {"4. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Capitalizacao com Prazo Fracionario", opcoes);
    return 0;
}
