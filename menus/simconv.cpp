/*
 * Offers four simple rate conversions between year, month and day, each a separate executable.
 */
#include "console.h"

int main() {
    // The array behind the list lives as long as opcoes does, so it stays valid throughout
    // executarMenu.
    const std::initializer_list<Opcao> opcoes = {
        {"1. Conversao de Juros Simples Anual para Mensal \n", "simconv_year_month.exe"},
        {"2. Conversao de Juros Simples Mensal para Anual \n", "simconv_month_year.exe"},
        {"3. Conversao de Juros Simples Mensal para Diario\n", "simconv_month_day.exe"},
        {"4. Conversao de Juros Simples Diario para Mensal\n", "simconv_day_month.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Juros Simples", opcoes);
    return 0;
}
