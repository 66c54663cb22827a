// Built under the name of each menu option that has no calculation, so that choosing one leads
// back to its menu instead of out of the suite. CMakeLists.txt supplies MENU_DO_TOPICO.
#include "console.h"

int main() {
    limparTela();
    imprimirTexto("Este calculo nao esta incluido nesta versao.\n\n");
    pausar();
    iniciarPrograma(MENU_DO_TOPICO);
    return 0;
}
