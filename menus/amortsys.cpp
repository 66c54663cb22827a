/*
 * Offers the five amortization systems under one title, pairing each label with the executable
 * that computes it; the sixth option, Sair, leads to menu.exe instead of a calculator.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Sistema Frances de Amortizacao    (PRICE) \n", "amortsys_price.exe"},
        {"2. Sistema de Amortizacao Constante  (SAC)   \n", "amortsys_sac.exe"},
        {"3. Sistema de Amortizacao Misto      (SAM)   \n", "amortsys_sam.exe"},
        {"4. Sistema de Amortizacao Alemao             \n", "amortsys_german.exe"},
        {"5. Sistema de Amortizacao Americano          \n", "amortsys_american.exe"},
        {"6. Sair\n", "menu.exe"},
    };
    executarMenu("Amortizacoes", opcoes);
    return 0;
}
