/*
 * Runs the calculators as a user would and compares what they print with the expected text, digit
 * for digit. Tables of Row give the typed answers and the expected numbers, dialogues holds the
 * wording around them, and resultOf joins the two. All tests but one go through expectRows, which
 * checks the whole transcript up to the menu that follows; the other drives a terminal step by
 * step to see when the screen is cleared.
 */
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <sstream>

struct Dialogue {
    // The prompts stand back to back, with no answers or line ends between them, because the
    // transcript holds only what the program writes.
    std::string prompts;
    std::string result; // '#' stands for a number
};

// The strings from here to dialogues are built in the order of their definitions, and later ones
// copy earlier ones, so a shared prompt must stay above its uses.
static const std::string rate = "Taxa de Juros (em percentual)\n-> ";
static const std::string term = "Tempo (em meses)\n-> ";
static const std::string payments = "Numero de Pagamento (em meses)\n-> ";
static const std::string bill = " Valor Nominal do Titulo (N=FV)\n-> " + rate +
                                "Periodo que falta para a data do titulo (em dias)\n-> ";
// Shared by the five amortization programs. Its four marks take, in this order, the installment,
// the interest, the amortization and the balance left after the first payment.
static const Dialogue loan = {" Valor Presente (R$) \n ->  "
                              " Numero de Parcelas (meses) \n -> "
                              " Taxa de Juros(%) \n -> ",
                              "O Valor das Prestacoes e (R$)=#\n\n"
                              "O Valor dos Juros e (R$)=#\n\n"
                              "O Valor da Amortizacao e (R$)= #\n\n"
                              "O Saldo Devedor e (R$)= #\n\n"};

// Keyed by the program's name without .exe, whose part before the first underscore is also the
// name of its menu. Percent signs stand single here although the programs' format strings double
// them, since this is the text as printed.
static const std::map<std::string, Dialogue> dialogues = {
    {"simcap_fv", {" Valor Presente\n-> " + rate + term, "Valor Futuro (R$) =#\n\n"}},
    {"simcap_pv", {" Valor Futuro\n-> " + rate + term, "Valor Presente (R$) =#\n\n"}},
    {"compcap_fv", {" Valor Presente\n-> " + rate + term, "Valor Futuro (R$) =#\n\n"}},
    {"compcap_pv", {" Valor Futuro\n-> " + rate + term, "Valor Presente (R$) =#\n\n"}},
    {"splitcap_pv",
     {" Valor Futuro\n-> " + rate +
          "Tempo(n1>=1)(em meses)\n-> "
          "Tempo(n2<1 ou n2=0)(em meses)\n-> ",
      "Valor Presente =#\n\n"}},
    {"splitcap_rate",
     {" Valor Futuro\n-> "
      "Valor Presente\n-> "
      "Tempo(n1>=1)(em meses)\n-> "
      "Tempo(n2<1 ou n2=0)(em meses)\n-> ",
      "Taxa de Juros (em percentual) =#\n\n"}},
    {"splitcap_term",
     {" Valor Futuro\n-> "
      "Valor Presente\n-> " +
          rate,
      "Tempo (em meses) =#\n\n"}},
    {"contcap_fv", {" Valor Presente\n-> " + rate + term, "Valor Futuro (R$) =#\n\n"}},
    {"contcap_pv", {" Valor Futuro\n-> " + rate + term, "Valor Presente (R$) =#\n\n"}},
    {"contcap_rate",
     {" Valor Futuro\n-> "
      "Valor Presente\n-> " +
          term,
      "Taxa de Juros(em percentual) =#\n\n\n"}},
    {"contcap_term",
     {" Valor Futuro\n-> "
      "Valor Presente\n-> "
      "Taxa de Juros(em percentual)\n-> ",
      "Tempo da aplicacao financeira (em meses) e =#\n\n\n"}},
    {"discnt_simbank", {bill, "O Valor Atualizado do Resgate e (R$)#\n\n"}},
    {"discnt_simtrue", {bill, "O Valor Atualizado do Resgate e (R$)#\n\n"}},
    {"discnt_compbank", {bill, "O valor atualizado do resgate e (R$)#\n\n"}},
    {"discnt_comptrue", {bill, "O valor atualizado do resgate e (R$)#\n\n"}},
    {"immann_pv", {" Valor das Prestacoes-> " + rate + payments, "O Valor Presente e (R$) =#\n\n"}},
    {"immann_pv_grace",
     {" Valor das Prestacoes-> " + rate + payments + "Fator de Carencia (em meses) \n-> ",
      "O Valor Presente e (R$) =#\n\n"}},
    {"immann_pmt_pv",
     {" Valor Presente-> " + rate + payments, "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"immann_pmt_pv_grace",
     {" Valor Presente-> " + rate + payments + "Fator de Carencias (em meses) \n-> ",
      "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"immann_fv", {" Valor das Prestacoes-> " + rate + payments, "O Valor Futuro e (R$) =#\n\n"}},
    {"immann_fv_grace",
     {" Valor das Prestacoes-> " + rate + payments + "Fator de Carencia (em meses) \n-> ",
      "O Valor Futuro e (R$) =#\n\n"}},
    {"immann_pmt_fv",
     {" Valor Futuro-> " + rate + payments, "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"immann_pmt_fv_grace",
     {" Valor Futuro-> " + rate + payments + "Fator de Carencias (em meses) \n-> ",
      "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"immann_count_pv",
     {" Valor Presente-> " + rate + "Valor das Prestacoes (R$)  )\n-> ",
      "O numero de pagamento e (em meses) =#\n\n"}},
    {"immann_count_fv",
     {" Valor Futuro-> " + rate + "Valor das Prestacoes (R$)  )\n-> ",
      "O numero de pagamento e (em meses) =#\n\n"}},
    {"dueann_pv", {" Valor das Prestacoes-> " + rate + payments, "O Valor Presente e (R$) =#\n\n"}},
    {"dueann_pv_grace",
     {" Valor das Prestacoes-> " + rate + payments + "Fator de Carencia (em meses) \n-> ",
      "O Valor Presente e (R$) =#\n\n"}},
    {"dueann_pmt_pv",
     {" Valor Presente-> " + rate + payments, "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"dueann_pmt_pv_grace",
     {" Valor Presente-> " + rate + payments + "Fator de Carencias (em meses) \n-> ",
      "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"dueann_fv", {" Valor das Prestacoes-> " + rate + payments, "O Valor Futuro e (R$) =#\n\n"}},
    {"dueann_fv_grace",
     {" Valor das Prestacoes-> " + rate + payments + "Fator de Carencia (em meses) \n-> ",
      "O Valor Futuro e (R$) =#\n\n"}},
    {"dueann_pmt_fv",
     {" Valor Futuro-> " + rate + payments, "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"dueann_pmt_fv_grace",
     {" Valor Futuro-> " + rate + payments + "Fator de Carencias (em meses) \n-> ",
      "O Valor das Prestacoes e (R$) =#\n\n"}},
    {"dueann_count_pv",
     {" Valor Presente-> " + rate + "Valor das Prestacoes (R$)\n-> ",
      "O numero de pagamento e (em meses) =#\n\n"}},
    {"dueann_count_fv",
     {" Valor Futuro-> " + rate + "Valor das Prestacoes (R$)\n-> ",
      "O numero de pagamento e (em meses) =#\n\n"}},
    {"engecon_simrate",
     {" Valor Futuro (R$)-> "
      "Valor Presente (R$)\n-> "
      "Numero de Periodos (em meses)\n-> ",
      "A Taxa Simples Efetiva e (%) =#\n\n"}},
    {"engecon_comprate",
     {" Valor Futuro (R$)-> "
      "Valor Presente (R$)\n-> "
      "Numero de Periodos (em meses)\n-> ",
      "A Taxa Composta Efetiva e (%) =#\n\n"}},
    {"engecon_npv",
     {" Valor Futuro Alcancado (R$)-> "
      "Taxa de Atratividade do Investidor (em percentual)\n-> "
      "N\xFAmero de Meses da Aplicacao\n-> "
      "Valor Presente do Investimento (R$) \n-> ",
      "O Valor Presente Liquido e (R$) =#\n\n"}},
    {"simconv_year_month",
     {"Juros Simples Anual (em %)\n -> ", "Os Juros Simples Mensal e (%) =#\n\n"}},
    {"simconv_day_month",
     {"Juros Simples Diario (em %)\n -> ", "Os Juros Simples Mensal e (%)=#\n\n"}},
    {"compconv_year_month",
     {"Juros Compostos Anual (em %)\n -> ", "Os Juros Compostos Mensal e (%) = #\n"}},
    {"compconv_month_year",
     {"Juros Compostos Mensal (em %)\n -> ", "Os Juros Compostos Anual e (%) = #\n"}},
    {"compconv_month_day",
     {"Juros Compostos Mensal (em %)\n -> ", "Os Juros Compostos Diario e (%) = #\n"}},
    {"compconv_day_month",
     {"Juros Compostos Diario (em %)\n -> ", "Os Juros Compostos Mensal e (%) = #\n"}},
    {"amortsys_price", loan},
    {"amortsys_sac", loan},
    {"amortsys_sam", loan},
    {"amortsys_german", loan},
    {"amortsys_american", loan},
};

// One run of a calculator: typed holds the answers in the order of the prompts, separated by
// spaces, and printed the expected numbers in the order of the marks. Both are text, so that inf,
// nan and the exact decimals can be compared.
struct Row {
    std::string program;
    std::string typed;
    std::string printed;
};

// Fills the marks of the program's result text from left to right. For simconv_year_month and
// "1.000000" it gives "Os Juros Simples Mensal e (%) =1.000000\n\n". A program that dialogues
// doesn't list makes at() throw.
static std::string resultOf(const Row& row) {
    std::string result = dialogues.at(row.program).result;
    std::istringstream numbers(row.printed);
    for (std::string number; numbers >> number;) {
        // A filled mark is gone, so the next search finds the following one. With more numbers
        // than marks, find returns npos and replace throws; with fewer, a mark is left over and
        // the comparison fails.
        result.replace(result.find('#'), 1, number);
    }
    return result;
}

// The whole transcript counts: the prompts, the result, the pause and the menu that follows.
static void expectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // The name up to the first underscore selects the menu expected at the end:
        // dueann_pv_grace must lead back to dueann.
        const std::string topic = row.program.substr(0, row.program.find('_'));
        // The first newline ends the line of answers and the second gets past the pause. After
        // that the input is at its end, so the menu that follows is shown once and the run
        // finishes.
        EXPECT_EQ(run(program(row.program), row.typed + "\n\n"),
                  dialogues.at(row.program).prompts + resultOf(row) + paused + screen(topic))
            << row.program << ' ' << row.typed;
    }
}

// One row for each calculator, worked out apart from this code. Wherever a formula has more than
// one step, the inputs are such that single-precision arithmetic would print other digits.
static const std::vector<Row> everyCalculator = {
    {"simcap_fv", "4800 7.3 24", "13209.600586"},
    {"simcap_pv", "4800 1.99 48", "2454.991699"},
    {"compcap_fv", "12000 4.9 120", "3734563.750000"},
    {"compcap_pv", "1500 7.3 18", "421.984253"},
    {"splitcap_pv", "8000 7.3 10 0.5", "3815.253906"},
    {"splitcap_rate", "1150 1000 1 0.5", "10.000000"},
    {"splitcap_term", "200 100 1", "69.660713"},
    {"contcap_fv", "4800 7.3 48", "157894.015625"},
    {"contcap_pv", "4800 1.25 48", "2639.123291"},
    {"contcap_rate", "1100 1000 60", "0.159336"},
    {"contcap_term", "271 100 2", "50.000000"},
    {"discnt_simbank", "2500 4.9 140", "1928.333374"},
    {"discnt_simtrue", "8000 2.3 18", "7891.103027"},
    {"discnt_compbank", "4800 1.25 24", "4751.939941"},
    {"discnt_comptrue", "1000 10 360", "318.630829"},
    {"immann_pv", "4800 0.8 60", "228020.234375"},
    {"immann_pv_grace", "2500 0.65 120 3", "203858.656250"},
    {"immann_pmt_pv", "1500 1.99 60", "43.047535"},
    {"immann_pmt_pv_grace", "2500 0.8 24 3", "117.681061"},
    {"immann_fv", "500 2.5 24", "16174.518555"},
    {"immann_fv_grace", "8000 2.3 48 3", "736842.187500"},
    {"immann_pmt_fv", "35000 4.9 60", "103.057175"},
    {"immann_pmt_fv_grace", "12000 7.3 60 3", "10.497939"},
    {"immann_count_pv", "800000000 0.000003 110", "8204436.000000"},
    {"immann_count_fv", "64000000 0.00001 1", "20014800.000000"},
    {"dueann_pv", "100 1 12.5", "1181.245605"},
    {"dueann_pv_grace", "12000 1.99 36 3", "294519.375000"},
    {"dueann_pmt_pv", "4800 4.9 120", "224.936310"},
    {"dueann_pmt_pv_grace", "2500 7.3 60 3", "213.228271"},
    {"dueann_fv", "1000 0.5 360", "1009537.625000"},
    {"dueann_fv_grace", "1500 7.3 24 3", "120523.773438"},
    {"dueann_pmt_fv", "8000 4.9 48", "41.817131"},
    {"dueann_pmt_fv_grace", "4800 7.3 18 3", "103.475220"},
    {"dueann_count_pv", "660000000 0.000003 70", "11082674.000000"},
    {"dueann_count_fv", "870000000 0.000003 90", "8488074.000000"},
    {"engecon_simrate", "1330 1000 18", "1.833333"},
    {"engecon_comprate", "1210 1000 2", "10.000000"},
    {"engecon_npv", "2000 2 24 1000", "243.442978"},
    {"simconv_year_month", "12", "1.000000"},
    {"simconv_day_month", "0.1", "3.000000"},
    {"compconv_year_month", "72", "4.623048"},
    {"compconv_month_year", "14.2", "392.031860"},
    {"compconv_month_day", "85", "2.071788"},
    {"compconv_day_month", "1", "34.784893"},
    {"amortsys_price", "12000 10 0.65", "1243.316895 78.000000 1165.316895 10834.683594"},
    {"amortsys_sac", "12000 60 0.8", "296.000000 96.000000 200.000000 11800.000000"},
    {"amortsys_sam", "35000 48 4.9", "2175.540527 1715.000000 460.540527 34539.460938"},
    {"amortsys_german", "1500 26 0.8", "63.669914 12.000000 52.086605 1447.913452"},
    {"amortsys_american", "35000 48 4.9", "1715.000000 1715.000000 0.000000 35000.000000"},
};

// Covers wording and arithmetic together for each calculator in the table; the tests further down
// add only special inputs.
TEST(Calculators, DialogueAndDigits) {
    expectRows(everyCalculator);
}

// The transcripts in expectRows hold no clearing between the prompts and the result, so this takes
// a terminal. The steps alternate between waiting for output and typing, which fixes the order in
// which things must appear.
TEST(Calculators, ClearTheScreenBeforeAskingAndBeforeAnswering) {
    for (const Row& row : everyCalculator) {
        SCOPED_TRACE(row.program);
        Terminal terminal(program(row.program));
        // Position 0 means that the clearing comes before anything else the program writes.
        EXPECT_EQ(terminal.readUntil("-> ").find(cleared), 0U);
        // One newline only: the pause is answered by a separate key below.
        terminal.type(row.typed + "\n");
        // Skips the echo of the typed line and the remaining prompts. The next read then starts
        // right after the second clearing, where the result must begin.
        terminal.readUntil(cleared);
        // If this fails, the test ends here, as the steps below count on a program that is waiting
        // at its pause.
        ASSERT_EQ(terminal.readUntil(pauseMessage), resultOf(row) + pauseMessage);
        // A single key without Enter must be enough to end the pause.
        terminal.type(" ");
        // Waits until the menu asks for a choice, so that the Ctrl-D reaches the menu and not the
        // calculator.
        terminal.readUntil("Escolha");
        terminal.type(ctrlD);
        terminal.expectEnd();
    }
}

// Fractions and negative terms must reach the formula uncut. Half a month at 1% gives 1000 *
// 1.01^0.5 = 1004.99, and 10 days at 2.5% take off a third of a month's discount, leaving 991.67;
// dividing the days as integers would leave 1000.
TEST(Calculators, TermsAndGraceAreUsedAsTyped) {
    expectRows({
        {"compcap_fv", "1000 1 0.5", "1004.987549"},
        {"discnt_simbank", "1000 2.5 10", "991.666687"},
        {"discnt_simtrue", "1000 2 -30", "1020.408142"},
        {"immann_pv_grace", "100 1 12 2.5", "1097.855225"},
        {"immann_fv_grace", "1000 1 12 6.5", "13529.878906"},
        {"immann_pmt_pv_grace", "1000 1 12 6.5", "94.785179"},
        {"immann_pmt_fv_grace", "1000 1 12 6.5", "73.910492"},
        {"dueann_pv_grace", "1000 1 12 6.5", "10655.673828"},
        {"dueann_pmt_pv_grace", "1000 1 12 6.5", "93.846710"},
        {"dueann_pmt_fv_grace", "1000 1 12 6.5", "73.178703"},
        {"dueann_fv_grace", "100 1 12 -2.5", "1249.461548"},
        {"splitcap_pv", "2500 2.5 10 0", "1952.995972"},
        {"splitcap_rate", "1150 1000 3 0", "5.000000"},
        {"amortsys_sac", "1000 2.5 1", "410.000000 10.000000 400.000000 600.000000"},
    });
}

// The programs print what floating point yields instead of stopping. A simple rate of -100% over
// one month divides by zero and gives inf, a negative base with a fractional exponent gives nan,
// and 1.1^1000 fits a double but the result is beyond a float.
TEST(Calculators, AnInputWithoutAnswerPrintsInfOrNan) {
    expectRows({
        {"simcap_pv", "1000 -100 1", "inf"},
        {"splitcap_term", "100 100 0", "nan"},
        {"discnt_compbank", "1000 150 45", "nan"},
        {"compconv_year_month", "-150", "nan"},
        {"immann_fv", "100 10 1000", "inf"},
        {"amortsys_price", "1000 0 1", "inf 10.000000 inf -inf"},
    });
}

TEST(Calculators, AFractionOfAMonthIsDiscountedToo) {
    expectRows({
        {"splitcap_pv", "1000 10 1 0.5", "865.800842"},
        {"splitcap_pv", "1210 10 2 0.5", "952.380981"},
        {"splitcap_pv", "1000 1 12 0.5", "883.034058"},
        {"splitcap_pv", "1000 10 2 -0.5", "869.943481"},
    });
}

// These values rest on the base 2.71, not e, and on terms rounded up to whole months: 150 over 100
// at 2% takes ln 1.5 / (0.02 ln 2.71) = 20.34 months, printed as 21. For a negative term, rounding
// up goes toward zero, so -69.53 gives -69.
TEST(Calculators, ContinuousRateAndTerm) {
    expectRows({
        {"contcap_term", "150 100 2", "21.000000"},
        {"contcap_term", "12000 100 4.9", "99.000000"}, // 98 with the base e
        {"contcap_term", "104.068375 100 1", "4.000000"},
        {"contcap_term", "100 200 1", "-69.000000"},
        // 2.71 to these powers is beyond a double.
        {"contcap_rate", "200 100 712", "0.097650"},
        {"contcap_term", "200 100 80000", "1.000000"},
    });
}

// At a rate of zero the annuity formulas become 0 / 0, so the expected values are the plain ones:
// 12 payments of 100 make 1200, and 1000 spread over 12 makes 83.33. A grace period changes
// nothing, because no interest builds up in it.
TEST(Calculators, ARateOfZero) {
    expectRows({
        {"immann_pv", "100 0 12", "1200.000000"},
        {"immann_pv_grace", "100 0 12 3", "1200.000000"},
        {"immann_pmt_pv", "1000 0 12", "83.333336"},
        {"immann_pmt_pv_grace", "1000 0 12 3", "83.333336"},
        {"immann_fv", "100 0 12", "1200.000000"},
        {"immann_fv_grace", "100 0 12 3", "1200.000000"},
        {"immann_pmt_fv", "1000 0 12", "83.333336"},
        {"immann_pmt_fv_grace", "1000 0 12 3", "83.333336"},
        {"immann_count_pv", "1000 0 100", "10.000000"},
        {"immann_count_fv", "1000 0 100", "10.000000"},
        {"dueann_pv", "100 0 12", "1200.000000"},
        {"dueann_pv_grace", "100 0 12 3", "1200.000000"},
        {"dueann_pmt_pv", "1000 0 12", "83.333336"},
        {"dueann_pmt_pv_grace", "1000 0 12 3", "83.333336"},
        {"dueann_fv", "100 0 12", "1200.000000"},
        {"dueann_fv_grace", "100 0 12 3", "1200.000000"},
        {"dueann_pmt_fv", "1000 0 12", "83.333336"},
        {"dueann_pmt_fv_grace", "1000 0 12 3", "83.333336"},
        {"dueann_count_pv", "1000 0 100", "10.000000"},
        {"dueann_count_fv", "1000 0 100", "10.000000"},
        {"amortsys_price", "1000 10 0", "100.000000 0.000000 100.000000 900.000000"},
        {"amortsys_sam", "1000 10 0", "100.000000 0.000000 100.000000 900.000000"},
        {"amortsys_german", "1000 10 0", "100.000000 0.000000 100.000000 900.000000"},
    });
}

// Guards against a zero-rate case that also catches rates below zero. For 1000 at -0.7% with
// payments of 30 the count is 29.86, cut to 29, whereas plain division would give 33.
TEST(Calculators, ANegativeRateIsNotARateOfZero) {
    expectRows({
        {"immann_pv", "250 -0.7 10.5", "2733.812256"},
        {"dueann_pmt_fv", "4800 -0.3 18.5", "267.138184"},
        {"immann_count_pv", "1000 -0.7 30", "29.000000"},
    });
}

// Counts are cut toward zero, but one that misses a whole number only through rounding must keep
// it. Twelve payments of 100 at 1% are worth 1125.5077, so 1125.507690 gives 12 while 1125.5 gives
// 11. Negative counts follow the same rule: -5.16 becomes -5, and -0.5 becomes 0.
TEST(Calculators, CountsDropAPartPaymentButNoneToRounding) {
    expectRows({
        {"immann_count_pv", "89.70 0 29.90", "3.000000"},
        {"immann_count_pv", "98.70 0 32.90", "3.000000"},
        {"immann_count_pv", "-89.70 0 29.90", "-3.000000"},
        {"immann_count_pv", "1125.507690 1 100", "12.000000"},
        {"immann_count_pv", "1125.5 1 100", "11.000000"},
        {"immann_count_pv", "-50 1 100", "0.000000"},
        {"immann_count_fv", "201 1 100", "2.000000"},
        {"immann_count_fv", "1268.25 1 100", "11.000000"},
        {"immann_count_fv", "-500 1 100", "-5.000000"},
        {"dueann_count_pv", "749.51 10 100", "12.000000"},
        {"dueann_count_pv", "1136.05 1 100", "11.000000"},
        {"dueann_count_pv", "1000 10 100", "25.000000"},
        {"dueann_count_pv", "100 3 100", "1.000000"},
        {"dueann_count_fv", "1280.93 1 100", "11.000000"},
        {"dueann_count_fv", "1281.64 1 100", "12.000000"},
    });
}

TEST(Calculators, CountsThatAreHugeEndlessOrUndefined) {
    expectRows({
        {"immann_count_fv", "10000000000 0.0000001 1", "2397895168.000000"},
        {"immann_count_pv", "1000 10 100", "inf"},
        {"immann_count_pv", "100 29 29", "inf"},
        {"immann_count_pv", "1000 10 50", "nan"},
        {"dueann_count_pv", "1100 10 100", "inf"},
        // Only the interest is paid, at rates that binary can't hold exactly.
        {"immann_count_pv", "1000 0.7 7", "inf"},
        {"immann_count_pv", "1000 1.1 11", "inf"},
        {"immann_count_pv", "100000 0.9 900", "inf"},
        {"immann_count_pv", "1047.81 4.3 45.05583", "inf"}, // three roundings add up
        {"dueann_count_pv", "1007 0.7 7", "inf"},
        {"dueann_count_pv", "1011 1.1 11", "inf"},
        // A little more or less than the interest.
        {"immann_count_pv", "1000 0.7 7.01", "939.000000"},
        {"immann_count_pv", "100000 1 1000.0003", "1507.000000"},
        {"immann_count_pv", "100000 0.9 899.99", "nan"},
    });
}

// Each printed value is rounded to a float before the next one uses it. For 1000 in 3 installments
// the amortization is 333.333344, and taking that from 1000 prints 666.666626; an unrounded third
// would leave 666.666687. The sam row is the mean of the price and sac installments, 256.28 and
// 260, or about 258.14.
TEST(Calculators, AmortizationBuildsOnRoundedValues) {
    expectRows({
        {"amortsys_price", "1000 4 1", "256.281097 10.000000 246.281097 753.718872"},
        {"amortsys_sac", "1000 3 1", "343.333344 10.000000 333.333344 666.666626"},
        {"amortsys_sac", "8000 12 1.99", "825.866699 159.199997 666.666687 7333.333496"},
        {"amortsys_sam", "1000 4 1", "258.140564 10.000000 248.140564 751.859436"},
        {"amortsys_german", "1000 4 1", "253.781403 10.000000 246.243835 753.756165"},
    });
}

// The principal falls due only when the number of installments equals 1: 8000 at 1.99% then costs
// 8000 + 159.20 and leaves nothing. With 0, or with 1.0000001, which as a float still differs from
// 1, just the interest is paid and the balance stays whole.
TEST(Calculators, AnAmericanLoanOfExactlyOneInstallmentIsRepaid) {
    expectRows({
        {"amortsys_american", "8000 1 1.99", "8159.200195 159.199997 8000.000000 0.000000"},
        {"amortsys_american", "1000 0 1", "10.000000 10.000000 0.000000 1000.000000"},
        {"amortsys_american", "1000 1.0000001 1", "10.000000 10.000000 0.000000 1000.000000"},
    });
}
