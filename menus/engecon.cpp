/*
 * Offers two effective-rate calculations, net present value and uniform periodic value, each in
 * its own executable; the last option leads to menu.exe, and executarMenu takes the list from
 * there.
 */
#include "console.h"

int main() {
    const std::initializer_list<Opcao> opcoes = {
        {"1. Taxas Efetivas num Sistema de Juros Antecipados (na Cap.Simples) \n",
         "engecon_simrate.exe"},
        {"2. Taxas Efetivas num Sistema de Juros Antecipados (na Cap. Composta) \n",
         "engecon_comprate.exe"},
        {"3. Metodo do Valor Presente Liquido  (NPV)\n", "engecon_npv.exe"},
        {"4. Metodo do Valor Periodico Uniforme(VPU)\n", "engecon_uniform.exe"},
        {"5. Sair\n\n\n", "menu.exe"},
    };
    executarMenu("Engenharia Economica", opcoes);
    return 0;
}
