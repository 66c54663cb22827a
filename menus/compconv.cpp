/*
 * Offers four compound rate conversions between year, month and day, each a separate executable,
 * and a last option that leads to menu.exe; executarMenu gets the whole list at once.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Conversao de Juros Compostos Anual para Mensal \n", "compconv_year_month.exe"},
        {"2. Conversao de Juros Compostos Mensal para Anual \n", "compconv_month_year.exe"},
        {"3. Conversao de Juros Compostos Mensal para Diario\n", "compconv_month_day.exe"},
        {"4. Conversao de Juros Compostos Diario para Mensal\n", "compconv_day_month.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Juros Compostos", opcoes);
    return 0;
}
