// What every program of the suite shares. Texts are printf formats, so "%%" shows one "%".
#pragma once

#include <initializer_list>

void limparTela();

void imprimirTexto(const char* texto);

// Asks until the answer is a decimal number. The end of input ends the program with status 0.
float perguntar(const char* pergunta);

// The label holds one "%f".
void imprimirResultado(const char* rotulo, float valor);

// Waits for a key, or for a line when the input is not a terminal.
void pausar();

// Runs a file that lies beside this program and waits for its end. Always a program's last step.
void iniciarPrograma(const char* arquivo);

struct Opcao {
    const char* linha;
    const char* arquivo; // nullptr starts nothing
};

// Shows the menu until one of its options is chosen, then starts that option's program.
void executarMenu(const char* topico, std::initializer_list<Opcao> opcoes);

// Continuous capitalization grows by this base, not by e.
constexpr double baseContinua = 2.71;

// The share of a payment that goes to interest: exactly 1 if the inputs can't tell the two apart.
double fracaoDeJuros(double juros, double prestacao);

// The whole payments in a computed number of periods; an infinity or a NaN stays as it is.
float contarPagamentos(double periodos);
