/*
 * Lists the annuity-due calculators, first those that work from a present value and then those
 * that work from a future value, and ends with the way to menu.exe.
 */
#include "console.h"

int main() {
    // Each label carries its number as text, so an option added in the middle means renumbering
    // the labels after it.
    const std::initializer_list<Opcao> opcoes = {
        {"1. PV de uma Renda Antecipada \n", "dueann_pv.exe"},
        {"2. PV de uma Renda Antecipada com Carencia \n", "dueann_pv_grace.exe"},
        {"3. PMT(PV) de uma Renda Antecipada \n", "dueann_pmt_pv.exe"},
        {"4. PMT(PV) de uma Renda Antecipada com Carencia \n", "dueann_pmt_pv_grace.exe"},
        {"5. Numero de Pagamentos(PV) de uma Renda Antecipada \n", "dueann_count_pv.exe"},
        {"6. FV de uma Renda Antecipada \n", "dueann_fv.exe"},
        {"7. FV de uma Renda Antecipada com Carencia \n", "dueann_fv_grace.exe"},
        {"8. PMT(FV)de uma Renda Antecipada \n", "dueann_pmt_fv.exe"},
        {"9. PMT(FV)de uma Renda Antecipada com Carencia \n", "dueann_pmt_fv_grace.exe"},
        {"10.Numero de Pagamentos(FV) de uma Renda Antecipada \n", "dueann_count_fv.exe"},
        {"11.Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Rendas Antecipadas", opcoes);
    return 0;
}
