/*
 * Offers simple and composite discounts, each in a commercial and a rational form with its own
 * executable, and a way to menu.exe.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Desconto Comercial Simples \n", "discnt_simbank.exe"},
        {"2. Desconto Racional Simples  \n", "discnt_simtrue.exe"},
        {"3. Desconto Comercial Composto\n", "discnt_compbank.exe"},
        {"4. Desconto Racional Composto \n", "discnt_comptrue.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("DESCONTOS", opcoes);
    return 0;
}
